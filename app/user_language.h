#pragma once

// Which language the program speaks, from the environment as desktop
// programs read it: LANGUAGE, a list of languages in order of preference,
// unless the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is C or
// POSIX; else the messages locale itself. It reads no environment and knows
// no catalog; the shell passes both in.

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
    std::optional<std::string> lang = std::nullopt;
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

} // namespace UserLanguage
