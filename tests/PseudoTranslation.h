#pragma once
// A pseudo-translation for window tests: every text of resources/language/language_english.ts
// translated as "[[text]]", compiled with lrelease and installed under one of the program's
// language file names in the test's program folder (tests/WidgetTestEnv.h), so that choosing that
// language shows at once which texts follow it and which do not. Window tests
// (lv_add_widget_test) get the paths it needs in their environment: LV_ENGLISH_TS and LV_LRELEASE.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include "core/app/ZQ_AppManager.h"

namespace pseudotr {

// What a translated text shows under the pseudo-translation.
inline QString of(const QString& source)
{
    return QStringLiteral("[[") + source + QStringLiteral("]]");
}

// Makes the pseudo-translation and installs it as the file of the language with this index
// (ZQ_AppManager::languageFileName) in the program's language folder; ZQ_AppManager::setLanguage
// then loads it. False, with why, when it cannot.
inline bool install(int language, QString* why = nullptr)
{
    const auto fail = [why](const QString& what) {
        if (why != nullptr)
            *why = what;
        return false;
    };
    const QString english = qEnvironmentVariable("LV_ENGLISH_TS");
    const QString lreleaseProgram = qEnvironmentVariable("LV_LRELEASE");
    if (english.isEmpty() || lreleaseProgram.isEmpty())
        return fail(QStringLiteral("LV_ENGLISH_TS and LV_LRELEASE are not set (run the test through CTest)"));
    QFile in(english);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + in.fileName());
    QString ts = QString::fromUtf8(in.readAll());
    // <source>X</source> [<comment>..</comment>] <translation ...>..</translation>  ->  [[X]]
    static const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>(\\s*(?:<comment>.*?</comment>\\s*)?)<translation[^>]*>.*?</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    ts.replace(message, QStringLiteral("<source>\\1</source>\\2<translation>") + of(QStringLiteral("\\1"))
                            + QStringLiteral("</translation>"));
    const QString qm = ZQ_AppManager::getLanguageDir() + QLatin1Char('/') + ZQ_AppManager::languageFileName(language);
    const QString pseudoTs = qm + QStringLiteral(".pseudo.ts");
    QFile out(pseudoTs);
    if (!out.open(QIODevice::WriteOnly) || out.write(ts.toUtf8()) < 0)
        return fail(QStringLiteral("cannot write ") + pseudoTs);
    out.close();
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(lreleaseProgram, {QStringLiteral("-silent"), pseudoTs, QStringLiteral("-qm"), qm});
    const bool done = lrelease.waitForFinished(30000);
    QFile::remove(pseudoTs);
    if (!done || lrelease.exitStatus() != QProcess::NormalExit || lrelease.exitCode() != 0)
        return fail(QStringLiteral("lrelease failed: ") + QString::fromLocal8Bit(lrelease.readAll()));
    return true;
}

}  // namespace pseudotr
