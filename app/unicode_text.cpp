// UTF-8 and the few Unicode properties the text handling needs, without a toolkit.

#include "app/unicode_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Stands in for every byte of malformed input in decoded().
constexpr char32_t replacementCharacter = U'\uFFFD';

// The zero of every run of ten decimal digits, as of Unicode 17.0; each run
// holds the digits 0 to 9 in order.
constexpr std::array<char32_t, 77> digitZeros = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,   0xCE6,   0xD66,
    0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,
    0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30,
    0x10D40, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x116D0, 0x116DA, 0x11730,
    0x118E0, 0x11950, 0x11BF0, 0x11C50, 0x11D50, 0x11DA0, 0x11DE0, 0x11F50, 0x16130, 0x16A60, 0x16AC0, 0x16B50, 0x16D70,
    0x1CCF0, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E5F1, 0x1E950, 0x1FBF0,
};

// How many bytes follow a lead byte, or -1 for a byte that cannot lead.
int continuationCount(unsigned char lead)
{
    // ASCII stands alone; a byte from 0x80 to 0xBF is a continuation byte and falls through to -1.
    if (lead < 0x80) {
        return 0;
    }
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    // Leads from 0xF5 up would encode values past U+10FFFF. 0xF0 and 0xF4 can still begin
    // out-of-range values, which decoded() checks after assembling them.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return -1;
}

} // namespace

namespace UnicodeText {

std::u32string decoded(std::string_view utf8)
{
    std::u32string text;
    text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int count = continuationCount(lead);
        if (count == 0) {
            text.push_back(lead);
            ++i;
            continue;
        }
        // Also catches a sequence cut short at the end: a lead of 0xE2 with one byte left gives
        // size - i = 2, which is at most 2, so the lead becomes U+FFFD.
        if (count < 0 || utf8.size() - i <= static_cast<std::size_t>(count)) {
            text.push_back(replacementCharacter);
            ++i;
            continue;
        }
        // 0x3F >> count keeps the lead's payload bits: 5 of them after one continuation byte
        // (0x1F), 4 after two, 3 after three.
        char32_t character = static_cast<char32_t>(lead & (0x3F >> count));
        bool valid = true;
        for (int k = 1; k <= count; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            // A continuation byte must match 10xxxxxx. Otherwise only the lead is replaced, and
            // the byte that failed is read again as a lead.
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            character = (character << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed.
        constexpr std::array<char32_t, 4> smallest = {0, 0x80, 0x800, 0x10000};
        // The smallest value is indexed by count, which is 1 to 3 here. For example, E0 80 80
        // assembles to 0, below 0x800, so it is overlong and malformed.
        valid = valid && character >= smallest.at(static_cast<std::size_t>(count)) && character <= 0x10FFFF &&
                (character < 0xD800 || character > 0xDFFF);
        if (!valid) {
            text.push_back(replacementCharacter);
            // Advancing by a single byte makes each stray continuation byte after the lead decode
            // as a lead of its own. That is how every bad byte yields one U+FFFD.
            ++i;
            continue;
        }
        text.push_back(character);
        i += static_cast<std::size_t>(count) + 1;
    }
    return text;
}

// Expects a Unicode scalar value. Everything from 0x10000 takes the four-byte form. As an example,
// U+221A √ becomes E2 88 9A.
std::string encoded(char32_t character)
{
    std::string bytes;
    const auto append = [&bytes](uint32_t byte) { bytes.push_back(static_cast<char>(byte)); };
    const auto value = static_cast<uint32_t>(character);
    if (value < 0x80) {
        append(value);
    } else if (value < 0x800) {
        append(0xC0 | (value >> 6));
        append(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        append(0xE0 | (value >> 12));
        append(0x80 | ((value >> 6) & 0x3F));
        append(0x80 | (value & 0x3F));
    } else {
        append(0xF0 | (value >> 18));
        append(0x80 | ((value >> 12) & 0x3F));
        append(0x80 | ((value >> 6) & 0x3F));
        append(0x80 | (value & 0x3F));
    }
    return bytes;
}

std::string encoded(std::u32string_view text)
{
    std::string bytes;
    // Each character takes at least one byte, so the code-point count is a lower bound on the
    // size.
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        bytes += encoded(character);
    }
    return bytes;
}

bool isWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Unlike isWhiteSpace, this leaves out tabs, line and paragraph breaks and U+0085, which are not
// in category Zs.
bool isSpace(char32_t c)
{
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool isInvisible(char32_t c)
{
    // Unicode's Default_Ignorable_Code_Point, as of Unicode 17.0.
    struct Range {
        char32_t first;
        char32_t last;
    };
    // Each range includes both of its ends, and the ranges are searched one by one.
    constexpr std::array<Range, 17> defaultIgnorable = {{
        {0xAD, 0xAD},
        {0x34F, 0x34F},
        {0x61C, 0x61C},
        {0x115F, 0x1160},
        {0x17B4, 0x17B5},
        {0x180B, 0x180F},
        {0x200B, 0x200F},
        {0x202A, 0x202E},
        {0x2060, 0x206F},
        {0x3164, 0x3164},
        {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFF8},
        {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    }};
    // The C0 controls, DEL and the C1 controls. Tab and the line breaks are also white space, so
    // they are counted twice, which does no harm.
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return control || isWhiteSpace(c) ||
           std::any_of(defaultIgnorable.begin(), defaultIgnorable.end(),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

std::string codePointName(char32_t character)
{
    struct Named {
        char32_t character;
        const char* name;
    };
    // Unicode's own names, which are the same in every language.
    constexpr std::array<Named, 31> names = {{
        {0x09, "CHARACTER TABULATION"},
        {0x0A, "LINE FEED"},
        {0x0B, "LINE TABULATION"},
        {0x0C, "FORM FEED"},
        {0x0D, "CARRIAGE RETURN"},
        {0x85, "NEXT LINE"},
        {0xAD, "SOFT HYPHEN"},
        {0x61C, "ARABIC LETTER MARK"},
        {0x180E, "MONGOLIAN VOWEL SEPARATOR"},
        {0x200B, "ZERO WIDTH SPACE"},
        {0x200C, "ZERO WIDTH NON-JOINER"},
        {0x200D, "ZERO WIDTH JOINER"},
        {0x200E, "LEFT-TO-RIGHT MARK"},
        {0x200F, "RIGHT-TO-LEFT MARK"},
        {0x2028, "LINE SEPARATOR"},
        {0x2029, "PARAGRAPH SEPARATOR"},
        {0x202A, "LEFT-TO-RIGHT EMBEDDING"},
        {0x202B, "RIGHT-TO-LEFT EMBEDDING"},
        {0x202C, "POP DIRECTIONAL FORMATTING"},
        {0x202D, "LEFT-TO-RIGHT OVERRIDE"},
        {0x202E, "RIGHT-TO-LEFT OVERRIDE"},
        {0x2060, "WORD JOINER"},
        {0x2061, "FUNCTION APPLICATION"},
        {0x2062, "INVISIBLE TIMES"},
        {0x2063, "INVISIBLE SEPARATOR"},
        {0x2064, "INVISIBLE PLUS"},
        {0x2066, "LEFT-TO-RIGHT ISOLATE"},
        {0x2067, "RIGHT-TO-LEFT ISOLATE"},
        {0x2068, "FIRST STRONG ISOLATE"},
        {0x2069, "POP DIRECTIONAL ISOLATE"},
        {0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
    }};
    constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    // Writes at least four hex digits and more when needed: U+0009 gives "0009", U+E0041 gives
    // five digits, and U+0000 gives "0000".
    for (char32_t rest = character; rest != 0 || hex.size() < 4; rest >>= 4) {
        hex.insert(hex.begin(), digits[rest & 0xF]);
    }
    std::string named = "U+" + hex;
    const auto* found =
        std::find_if(names.begin(), names.end(), [character](const Named& n) { return n.character == character; });
    if (found != names.end()) {
        named.append(" ").append(found->name);
    }
    return named;
}

// The search needs digitZeros in ascending order, or it picks the wrong run.
std::optional<int> decimalDigitValue(char32_t character)
{
    // The last run whose zero is at or before the character.
    const auto* after = std::upper_bound(digitZeros.begin(), digitZeros.end(), character);
    // Below U+0030, the first zero, no run can hold the character.
    if (after == digitZeros.begin()) {
        return std::nullopt;
    }
    const char32_t zero = *(after - 1);
    // The character is never below zero here, so the unsigned difference is exact. U+0669 minus
    // 0x660 is 9, a digit, while U+066A gives 10, which is past the run.
    if (character - zero > 9) {
        return std::nullopt;
    }
    return static_cast<int>(character - zero);
}

} // namespace UnicodeText
