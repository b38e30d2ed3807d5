#pragma once

#include <QString>
#include <QtGlobal>

// A Qt message handler that appends each message, with its level, source place and local time, to
// "log_lumivant.txt" in the working folder. The program does not install it: diagnostics go to
// Qt's default output. It is kept for a build that wants a log file (qInstallMessageHandler).
void outputMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The line outputMessage writes, without its CR LF ending (the time as given).
QString formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                      const QString& localTime);
