// The English catalog and the placeholder filling every catalog shares; translations are the shell's.

#include "app/catalog.h"

const Catalog& englishCatalog()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const EnglishCatalog english;
    return english;
}

std::string EnglishCatalog::text(const Message& message, int count) const
{
    // Gives the plural for every count but 1, zero included, and only when the message has one.
    return message.plural != nullptr && count != 1 ? message.plural : message.source;
}

std::string EnglishCatalog::list(const std::vector<std::string>& items) const
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // {A, B, C} gives "A, B and C"; a single item stands alone, and none gives empty.
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

std::string withArguments(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            result.push_back(text[i]);
            continue;
        }
        const char next = text[i + 1];
        if (next == '%') {
            result.push_back('%');
            ++i;
            continue;
        }
        // Computed before the range check. With two arguments, "%3" fails that check: the '%' is
        // kept below, and the '3' is copied on the next pass.
        const auto index = static_cast<std::size_t>(next - '1');
        if (next >= '1' && next <= '9' && index < arguments.size()) {
            result += arguments[index];
            ++i;
            continue;
        }
        result.push_back('%');
    }
    return result;
}
