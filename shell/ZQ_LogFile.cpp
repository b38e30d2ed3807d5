/*
 * Turns a Qt message into one line of text and appends it to a log file, opened anew for each
 * message.
 */
#include "shell/ZQ_LogFile.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

QString formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                      const QString& localTime)
{
    QString level;
    switch (type) {
    case QtDebugMsg: level = QStringLiteral("Debug:"); break;
    case QtWarningMsg: level = QStringLiteral("Warning:"); break;
    case QtCriticalMsg: level = QStringLiteral("Critical:"); break;
    case QtFatalMsg: level = QStringLiteral("Fatal:"); break;
    // QtInfoMsg ends up here: its level stays empty, so the line starts with a space.
    default: break;
    }
    const QString place = QStringLiteral("File:(%1) Line:(%2)")
                              .arg(QString::fromUtf8(context.file != nullptr ? context.file : ""))
                              .arg(context.line);
    // One arg call fills all four places in a single pass, so a %1 inside the message stays as
    // text.
    return QStringLiteral("%1 %2 %3 %4").arg(level, place, message, QStringLiteral("(%1)").arg(localTime));
}

void outputMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt may call a handler from several threads; one shared lock keeps their lines whole.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QString line = formatLogLine(type, context, message,
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd")));
    QFile file(QStringLiteral("log_lumivant.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out << line << "\r\n";
    out.flush();
    file.flush();
}
