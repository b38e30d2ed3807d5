// The translation sources against the English one and the files the build made of them, per
// language: every message of the program's texts translated (a text added later and left
// unfinished by lupdate fails here, named with its language), every placeholder and accelerator of a
// source text in its translation exactly once, and the compiled file loaded through
// ZQ_AppManager::setLanguage answering every message with its translation (and the source texts
// again once English is back).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "Languages.h"
#include "TsFile.h"
#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"

namespace {

using langtest::Language;

const tsfile::File& english()
{
    static const tsfile::File f = tsfile::read(langtest::languageSource(QStringLiteral("language_english.ts")));
    return f;
}

std::string describe(const tsfile::Message& m)
{
    QString where = m.context.isEmpty() ? QStringLiteral("(form)") : m.context;
    QString what = QStringLiteral("%1 \"%2\"").arg(where, m.source);
    if (!m.comment.isEmpty())
        what += QStringLiteral(" (%1)").arg(m.comment);
    return what.toStdString();
}

// What the program loads: the eleven files of Res/language/1, named as setLanguage names them.
TEST(LanguageFiles, TheElevenFilesAreBuiltUnderTheNamesTheProgramLoads)
{
    const QDir dir(ZQ_AppManager::getLanguageDir());
    QStringList want;
    for (int code = 0; code <= 10; ++code)
        want << ZQ_AppManager::languageFileName(code);
    want.sort();
    QStringList have = dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    have.sort();
    EXPECT_EQ(have.join(' ').toStdString(), want.join(' ').toStdString());
    for (const Language& l : langtest::all()) {
        EXPECT_EQ(ZQ_AppManager::languageFileName(l.code), QString::fromLatin1(l.file) + ".qm");
        EXPECT_TRUE(QFileInfo::exists(langtest::tsPath(l))) << langtest::tsPath(l).toStdString();
    }
    ASSERT_TRUE(english().error.isEmpty()) << english().error.toStdString();
    EXPECT_GT(english().messages.size(), 800u);
    // A text lupdate found without its class (tr() called through an alias of the class name) is
    // gathered without a context, while the program asks for it under the class: it would stay
    // English in every language.
    for (const tsfile::Message& m : english().messages)
        if (m.context.isEmpty())
            ADD_FAILURE() << "\"" << m.source.toStdString() << "\" is gathered without its class";
}

class EachLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        ts = tsfile::read(langtest::tsPath(GetParam()));
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        ASSERT_TRUE(english().error.isEmpty()) << english().error.toStdString();
    }
    void TearDown() override { ZQ_AppManager::Instance()->setLanguage(langtest::kEnglish); }
    tsfile::File ts;
};

TEST_P(EachLanguage, EveryMessageHasATranslation)
{
    const Language& l = GetParam();
    EXPECT_EQ(ts.language.toStdString(), l.tsLanguage);
    const auto mine = ts.byKey();
    const auto theirs = english().byKey();
    QStringList missing;
    for (const tsfile::Message& m : english().messages) {
        const tsfile::Message* t = mine.value(m.key());
        std::string why;
        if (t == nullptr)
            why = "missing";
        else if (t->unfinished)
            why = "unfinished";
        else if (t->translation.isEmpty() || t->emptyForms > 0)
            why = "no translation";
        if (!why.empty())
            ADD_FAILURE() << l.file << ": " << describe(m) << ": " << why;
    }
    for (const tsfile::Message& t : ts.messages)
        if (!t.vanished && !theirs.contains(t.key()))
            ADD_FAILURE() << l.file << ": " << describe(t) << ": not a text of the program (run lv_lupdate)";
}

TEST_P(EachLanguage, PlaceholdersAndAcceleratorsStayOnceEach)
{
    const Language& l = GetParam();
    const auto mine = ts.byKey();
    for (const tsfile::Message& m : english().messages) {
        const tsfile::Message* t = mine.value(m.key());
        if (t == nullptr || t->translation.isEmpty())
            continue;  // reported by EveryMessageHasATranslation
        const QStringList want = tsfile::marks(m.source);
        const QStringList have = tsfile::marks(t->translation);
        // each mark as often as the source has it (the sources have each once)
        if (have != want)
            ADD_FAILURE() << l.file << ": " << describe(m) << " -> \"" << t->translation.toStdString()
                          << "\": carries [" << have.join(' ').toStdString() << "], wants ["
                          << want.join(' ').toStdString() << "]";
    }
}

TEST_P(EachLanguage, LoadsThroughSetLanguageWithEveryTranslation)
{
    const Language& l = GetParam();
    const QString qm = ZQ_AppManager::getLanguageDir() + "/" + ZQ_AppManager::languageFileName(l.code);
    ASSERT_TRUE(QFileInfo::exists(qm)) << qm.toStdString();
    ASSERT_TRUE(ZQ_AppManager::Instance()->setLanguage(l.code));
    int checked = 0;
    for (const tsfile::Message& t : ts.messages) {
        if (t.unfinished || t.vanished || t.translation.isEmpty())
            continue;
        const QByteArray ctx = t.context.toUtf8(), src = t.source.toUtf8(), cmt = t.comment.toUtf8();
        const QString shown = QCoreApplication::translate(ctx.constData(), src.constData(),
                                                          t.comment.isEmpty() ? nullptr : cmt.constData());
        EXPECT_EQ(shown.toStdString(), t.translation.toStdString()) << l.file << ": " << describe(t);
        ++checked;
    }
    EXPECT_GE(checked, int(english().messages.size()));

    ZQ_AppManager::Instance()->setLanguage(langtest::kEnglish);
    for (const tsfile::Message& m : english().messages) {
        const QByteArray ctx = m.context.toUtf8(), src = m.source.toUtf8(), cmt = m.comment.toUtf8();
        // English shows its source texts, but for the few keys it translates itself (time zones)
        const QString english = !m.unfinished && !m.translation.isEmpty() ? m.translation : m.source;
        ASSERT_EQ(QCoreApplication::translate(ctx.constData(), src.constData(),
                                              m.comment.isEmpty() ? nullptr : cmt.constData())
                      .toStdString(),
                  english.toStdString())
            << describe(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, EachLanguage, ::testing::ValuesIn(langtest::translated()),
                         [](const auto& info) { return langtest::testName(info.param); });

}  // namespace
