#pragma once

// Which language the program speaks, and in which locale it reads and
// writes numbers, from the environment as desktop programs read it: the
// language from LANGUAGE, a list of languages in order of preference,
// unless the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is C or
// POSIX, else the messages locale itself; numbers in the numeric locale
// (LC_ALL, else LC_NUMERIC, else LANG), whatever the language. Its choices
// know no catalog and read no environment but what they are given.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UserLanguage {

// The environment's variables that choose the language, unset when absent.
struct Environment {
    std::optional<std::string> language = std::nullopt;
    std::optional<std::string> lcAll = std::nullopt;
    std::optional<std::string> lcMessages = std::nullopt;
    std::optional<std::string> lcNumeric = std::nullopt;
    std::optional<std::string> lang = std::nullopt;

    // As this process has them.
    static Environment current();
};

// The languages asked for, most wanted first, each as "de_DE" or "de": the
// codeset and modifier dropped ("de_DE.UTF-8@euro" is "de_DE"). Empty for
// the C and POSIX locales, which are English.
std::vector<std::string> preferred(const Environment& environment);

// The first language asked for that has a catalog: the language as asked
// ("pt_BR"), else its language alone ("de" for "de_AT"), else the catalog
// of its script's region for Chinese ("zh_TW" for "zh_HK"). None when
// English comes first, or no language asked for has a catalog: the
// program's texts are English.
std::optional<std::string> chosen(const std::vector<std::string>& preferred,
                                  const std::function<bool(std::string_view)>& hasCatalog);

// The locale numbers are read and written in, as "en_IN" (the codeset and
// modifier dropped): a desktop's "Formats" setting leaves it in LC_NUMERIC,
// apart from the language. None for the C and POSIX locales.
std::optional<std::string> numbersLocale(const Environment& environment);

} // namespace UserLanguage
