// Which language the user reads, as the locale's variables say it (gettext's order: LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG), and the built-in translations themselves.
#include "Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// A name missing from variables stands for an unset variable, while a name mapped to "" is one
// that is set but empty; the cases use both. The language field is the code expected back.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, QString> variables;
    const char* language;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class LanguageFromEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageFromEnvironment, ChoosesAsGettextDoes) {
    const EnvironmentCase& c = GetParam();
    // The lookup answers from the case's own map, so the locale of the machine running the test
    // plays no part in it. A variable the case leaves out comes back as a null QString.
    const auto env = [&c](const char* name) {
        const auto it = c.variables.find(name);
        return it == c.variables.end() ? QString() : it->second;
    };
    // The list holds the languages on offer. English is also what the cases expect when nothing
    // fits: fr_FR.UTF-8 gives "en".
    EXPECT_EQ(languageFromEnvironment(env, {"en", "es", "de"}).toStdString(), c.language);
}

// A list in LANGUAGE that names only untranslated languages ends in English and does not go on to
// LANG: "fr:it" with de_DE gives "en". The list ":" names nothing, so there LANG decides and gives
// "de". The last argument turns each case's name into part of the test name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageFromEnvironment,
    testing::Values(
        EnvironmentCase{"Nothing", {}, "en"}, EnvironmentCase{"Lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
        EnvironmentCase{"LangWithModifier", {{"LANG", "es_ES.ISO-8859-15@euro"}}, "es"},
        EnvironmentCase{"LangOfAnotherCountry", {{"LANG", "es_MX.UTF-8"}}, "es"},
        EnvironmentCase{"LanguageOnly", {{"LANG", "de"}}, "de"},
        EnvironmentCase{"NoTranslation", {{"LANG", "fr_FR.UTF-8"}}, "en"},
        EnvironmentCase{"MessagesOverLang", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
        EnvironmentCase{"AllOverMessages", {{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "de"},
        EnvironmentCase{"EmptyAllIsUnset", {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        EnvironmentCase{"LanguageListFirst", {{"LANGUAGE", "de:es"}, {"LANG", "es_ES.UTF-8"}}, "de"},
        EnvironmentCase{
            "LanguageListSkipsUntranslated", {{"LANGUAGE", "fr:it:es"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        EnvironmentCase{
            "LanguageListWithEnglishFirst", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        EnvironmentCase{"LanguageListNoneTranslated", {{"LANGUAGE", "fr:it"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        EnvironmentCase{"EmptyLanguageList", {{"LANGUAGE", ":"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        // gettext leaves LANGUAGE aside in the C locale, and so does the program.
        EnvironmentCase{"LanguageIgnoredInC", {{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
        EnvironmentCase{"LanguageIgnoredWithoutLocale", {{"LANGUAGE", "de"}}, "en"},
        EnvironmentCase{"Posix", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        EnvironmentCase{"CUtf8", {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

// Only the place of English, at the front, is fixed; Spanish and German may stand in either order.
// An unknown or empty code gives no translation at all, not the English one.
TEST(BuiltInTranslations, AreEnglishSpanishAndGerman) {
    const QStringList languages = builtInLanguages();
    EXPECT_EQ(languages.front(), "en");
    EXPECT_TRUE(languages.contains("es"));
    EXPECT_TRUE(languages.contains("de"));
    EXPECT_FALSE(Translation::of("fr").has_value());
    EXPECT_FALSE(Translation::of("").has_value());
}

TEST(BuiltInTranslations, SayTheirOwnWords) {
    const std::optional<Translation> es = Translation::of("es");
    const std::optional<Translation> de = Translation::of("de");
    // Stops the test here if either is missing, because the lines below dereference both
    // optionals.
    ASSERT_TRUE(es && de);
    EXPECT_EQ(es->text("RecordRows", "Date of Death:"), "Fecha de defunción:");
    EXPECT_EQ(de->text("RecordRows", "Date of Death:"), "Sterbedatum:");
    EXPECT_EQ(es->nativeName(), "Español");
    EXPECT_EQ(de->nativeName(), "Deutsch");
    EXPECT_EQ(Translation().nativeName(), "English");
    // A text no translation has stays as written.
    EXPECT_EQ(de->text("RecordRows", "no such text"), "no such text");
    EXPECT_EQ(Translation().text("RecordRows", "Date of Death:"), "Date of Death:");
}

TEST(BuiltInTranslations, WriteDaysAndNumbersTheirWay) {
    // A day below ten shows that no language pads it with a zero, and the three expected texts
    // differ in word order as well as in the month's name.
    const QDate day(2027, 1, 4);
    EXPECT_EQ(Translation().dayText(day), "January 4, 2027");
    EXPECT_EQ(Translation::of("es")->dayText(day), "4 de enero de 2027");
    EXPECT_EQ(Translation::of("de")->dayText(day), "4. Januar 2027");
    // The same number tells the locales apart by the group separator: a comma in English, a point
    // in German.
    EXPECT_EQ(Translation().locale().toString(3000), "3,000");
    EXPECT_EQ(Translation::of("de")->locale().toString(3000), "3.000");
}

} // namespace
