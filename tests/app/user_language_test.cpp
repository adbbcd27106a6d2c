/*
 * Checks how the user's language and number locale are read from the POSIX locale variables, and
 * how a translation catalog is picked. preferred turns an Environment into an ordered list of
 * language tags. chosen walks that list against the caller's predicate for which catalogs exist.
 * numbersLocale reads only the numeric variables. Fields left out of a row stand for unset
 * variables, and the rows show that an empty value counts as unset too.
 */
#include "app/user_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using UserLanguage::Environment;

TEST(UserLanguage, FollowsTheEnvironmentAsDesktopProgramsDo)
{
    struct Row {
        const char* name;
        Environment environment;
        std::vector<std::string> preferred;
    };
    // The rows show the precedence. A non-empty LANGUAGE gives a list, unless the locale is C or
    // POSIX. Otherwise the first non-empty of LC_ALL, LC_MESSAGES and LANG gives one tag, with its
    // codeset and modifier removed; ca_ES.UTF-8@valencia becomes ca_ES. Designated initializers
    // must follow the order of Environment's fields.
    const Row rows[] = {
        {"nothing set", {}, {}},
        {"LANG", {.lang = "de_DE.UTF-8"}, {"de_DE"}},
        {"LC_MESSAGES before LANG", {.lcMessages = "fr_FR.UTF-8", .lang = "de_DE.UTF-8"}, {"fr_FR"}},
        {"LC_ALL before both", {.lcAll = "ar_EG.UTF-8", .lcMessages = "fr_FR", .lang = "de_DE"}, {"ar_EG"}},
        {"an empty LC_ALL is unset", {.lcAll = "", .lang = "de_DE"}, {"de_DE"}},
        {"LANGUAGE before the locale", {.language = "nn:de", .lang = "de_DE.UTF-8"}, {"nn", "de"}},
        {"LANGUAGE's empty entries", {.language = ":pt_BR::", .lang = "de_DE"}, {"pt_BR"}},
        {"an empty LANGUAGE", {.language = "", .lang = "de_DE"}, {"de_DE"}},
        {"a modifier", {.lang = "ca_ES.UTF-8@valencia"}, {"ca_ES"}},
        // The C locale means English, whatever LANGUAGE asks.
        {"C", {.language = "de", .lang = "C"}, {}},
        {"C.UTF-8", {.language = "de", .lcAll = "C.UTF-8", .lang = "de_DE"}, {}},
        {"POSIX", {.language = "de", .lcMessages = "POSIX"}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UserLanguage::preferred(row.environment), row.preferred) << row.name;
    }
}

TEST(UserLanguage, ChoosesTheFirstLanguageWithACatalog)
{
    // The set holds pt_BR and both Chinese variants but no bare pt or zh, so the rows can tell a
    // match on region from a match on language alone.
    const std::set<std::string> catalogs = {"de", "nn", "pt_BR", "zh_CN", "zh_TW"};
    const auto hasCatalog = [&](std::string_view language) { return catalogs.contains(std::string(language)); };
    struct Row {
        std::vector<std::string> preferred;
        std::optional<std::string> chosen;
    };
    // The rows show the lookup. A tag with a region falls back to its bare language, as de_AT does
    // to de, only when that catalog exists. An English entry ends the search with no catalog.
    // Chinese is mapped to zh_TW or zh_CN by script first, then by region.
    const Row rows[] = {
        {{}, std::nullopt},
        {{"de_DE"}, "de"},
        {{"de_AT"}, "de"},
        {{"pt_BR"}, "pt_BR"},
        // Portugal's Portuguese is not Brazil's.
        {{"pt_PT"}, std::nullopt},
        {{"sv_SE", "nn_NO"}, "nn"},
        // English before a language with a catalog stays English.
        {{"en_GB", "de_DE"}, std::nullopt},
        // Chinese by script: Traditional for Taiwan, Hong Kong and Macao and
        // wherever the Traditional script is named; Simplified elsewhere.
        {{"zh_HK"}, "zh_TW"},
        {{"zh_MO"}, "zh_TW"},
        {{"zh_Hant"}, "zh_TW"},
        {{"zh_Hant_TW"}, "zh_TW"},
        {{"zh_Hant_HK"}, "zh_TW"},
        {{"zh_Hant_MO"}, "zh_TW"},
        {{"zh_Hans"}, "zh_CN"},
        {{"zh_Hans_HK"}, "zh_CN"},
        {{"zh_SG"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        // Zhuang is not Chinese.
        {{"zha_CN"}, std::nullopt},
    };
    for (const Row& row : rows) {
        // These rows have no name field, so the message shows the first preferred tag, or a
        // placeholder when the list is empty.
        EXPECT_EQ(UserLanguage::chosen(row.preferred, hasCatalog), row.chosen)
            << (row.preferred.empty() ? "(none)" : row.preferred.front());
    }
}

TEST(UserLanguage, ReadsNumbersInTheNumericLocaleWhateverTheLanguage)
{
    struct Row {
        const char* name;
        Environment environment;
        std::optional<std::string> locale;
    };
    // Only LC_ALL, LC_NUMERIC and LANG count, in that order. C, C.UTF-8 and POSIX give no locale,
    // and the same suffix stripping turns de_DE.UTF-8@euro into de_DE.
    const Row rows[] = {
        {"nothing set", {}, std::nullopt},
        {"LANG", {.lang = "de_DE.UTF-8"}, "de_DE"},
        {"LC_NUMERIC before LANG", {.lcNumeric = "en_IN.UTF-8", .lang = "en_US.UTF-8"}, "en_IN"},
        {"LC_ALL before both", {.lcAll = "de_DE.UTF-8", .lcNumeric = "en_IN", .lang = "en_US"}, "de_DE"},
        {"an empty LC_NUMERIC is unset", {.lcNumeric = "", .lang = "hi_IN.UTF-8"}, "hi_IN"},
        // The language's variables do not choose the numbers' locale.
        {"LANGUAGE and LC_MESSAGES", {.language = "fr", .lcMessages = "ar_EG.UTF-8", .lang = "en_IN"}, "en_IN"},
        {"a modifier", {.lcNumeric = "de_DE.UTF-8@euro"}, "de_DE"},
        {"C", {.lcNumeric = "C.UTF-8", .lang = "de_DE"}, std::nullopt},
        {"POSIX", {.lcAll = "POSIX", .lcNumeric = "de_DE"}, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UserLanguage::numbersLocale(row.environment), row.locale) << row.name;
    }
}

} // namespace
