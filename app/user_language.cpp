// Chooses the language and the numbers' locale from the environment; loading catalogs is the shell's.

#include "app/user_language.h"

#include <algorithm>
#include <cstdlib>

namespace {

// "de_DE.UTF-8@euro" as "de_DE".
std::string withoutCodesetAndModifier(std::string_view name)
{
    return std::string(name.substr(0, name.find_first_of(".@")));
}

bool isC(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

// The first of the variables that is set and not empty, as the C library
// picks a category's locale.
std::string firstSet(std::initializer_list<const std::optional<std::string>*> variables)
{
    for (const auto* variable : variables) {
        if (*variable && !(*variable)->empty()) {
            return **variable;
        }
    }
    return {};
}

std::string messagesLocale(const UserLanguage::Environment& environment)
{
    return firstSet({&environment.lcAll, &environment.lcMessages, &environment.lang});
}

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// Chinese catalogs are by script: Traditional where the script is named so
// ("zh_Hant", "zh_Hant_HK"), or, where none is named, in Taiwan, Hong Kong
// and Macao; Simplified elsewhere. None for a language that is not Chinese
// ("zha" is Zhuang).
std::optional<std::string> chineseCatalogFor(std::string_view language)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= language.size();) {
        const std::size_t end = std::min(language.find('_', start), language.size());
        parts.push_back(language.substr(start, end - start));
        start = end + 1;
    }
    if (parts.front() != "zh") {
        return std::nullopt;
    }
    const auto named = [&parts](std::string_view part) { return std::ranges::find(parts, part) != parts.end(); };
    if (named("Hant")) {
        return "zh_TW";
    }
    if (!named("Hans") && (named("TW") || named("HK") || named("MO"))) {
        return "zh_TW";
    }
    return "zh_CN";
}

} // namespace

namespace UserLanguage {

Environment Environment::current()
{
    return {
        .language = variable("LANGUAGE"),
        .lcAll = variable("LC_ALL"),
        .lcMessages = variable("LC_MESSAGES"),
        .lcNumeric = variable("LC_NUMERIC"),
        .lang = variable("LANG"),
    };
}

std::vector<std::string> preferred(const Environment& environment)
{
    const std::string locale = messagesLocale(environment);
    if (isC(locale)) {
        return {};
    }
    std::vector<std::string> languages;
    const std::string_view list = environment.language ? std::string_view(*environment.language) : std::string_view();
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string language = withoutCodesetAndModifier(list.substr(start, end - start));
        if (!language.empty()) {
            languages.push_back(language);
        }
        start = end + 1;
    }
    if (languages.empty()) {
        languages.push_back(withoutCodesetAndModifier(locale));
    }
    return languages;
}

std::optional<std::string> chosen(const std::vector<std::string>& preferred,
                                  const std::function<bool(std::string_view)>& hasCatalog)
{
    for (const std::string& language : preferred) {
        const std::string alone = language.substr(0, language.find('_'));
        if (alone == "en") {
            return std::nullopt;
        }
        for (const std::optional<std::string>& candidate :
             {std::optional(language), std::optional(alone), chineseCatalogFor(language)}) {
            if (candidate && hasCatalog(*candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> numbersLocale(const Environment& environment)
{
    const std::string locale = firstSet({&environment.lcAll, &environment.lcNumeric, &environment.lang});
    if (isC(locale)) {
        return std::nullopt;
    }
    return withoutCodesetAndModifier(locale);
}

} // namespace UserLanguage
