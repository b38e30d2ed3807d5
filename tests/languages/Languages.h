#pragma once
// The eleven languages of the program as the language tests walk them: the code that
// ZQ_AppManager::setLanguage takes, the file name the program loads (without ".qm"), the language
// its translation source declares, and a short name for test names and screenshots.
#include <QString>

#include <ostream>
#include <string>
#include <vector>

#include "TsFile.h"

namespace langtest {

struct Language {
    int code;
    const char* file;  // "language_german": .ts in the sources, .qm in Res/language/1
    const char* tsLanguage;
    const char* name;
};

inline const std::vector<Language>& all()
{
    static const std::vector<Language> languages = {
        {0, "language_cn", "zh_CN", "Chinese"},
        {1, "language_english", "en", "English"},
        {2, "language_french", "fr", "French"},
        {3, "language_german", "de", "German"},
        {4, "language_korean", "ko", "Korean"},
        {5, "language_portuguese", "pt", "Portuguese"},
        {6, "language_russian", "ru", "Russian"},
        {7, "language_spanish", "es", "Spanish"},
        {8, "language_Hungary", "hu", "Hungarian"},
        {9, "language_janpanese", "ja", "Japanese"},
        {10, "language_tradtionChinese", "zh_TW", "TraditionalChinese"},
    };
    return languages;
}

// The ten translations (all but English).
inline std::vector<Language> translated()
{
    std::vector<Language> out;
    for (const Language& l : all())
        if (l.code != 1)
            out.push_back(l);
    return out;
}

inline constexpr int kEnglish = 1;

// The folder of the translation sources the build compiles (LV_LANGUAGE_SOURCES, from the test's
// environment), and a file in it.
inline QString languageSource(const QString& file)
{
    return qEnvironmentVariable("LV_LANGUAGE_SOURCES") + QLatin1Char('/') + file;
}

// The translation source of a language.
inline QString tsPath(const Language& l) { return languageSource(QLatin1String(l.file) + QStringLiteral(".ts")); }

inline std::string testName(const Language& l) { return l.name; }

// How a failing test shows its language.
inline void PrintTo(const Language& l, std::ostream* os) { *os << l.name << " (" << l.file << ")"; }

}  // namespace langtest
