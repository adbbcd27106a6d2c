/*
 * Checks the UTF-8 decoder and encoder and the character classifiers against fixed tables of
 * expected results. Each test loops over an array of rows and names the failing row through
 * SCOPED_TRACE or a streamed message, so the other rows still run. The decoding tests fix how bad
 * input is replaced: one U+FFFD for each byte that cannot start or continue a valid sequence. This
 * covers overlong forms, surrogates, values past U+10FFFF and sequences cut off by the end of a
 * string_view. The digit tests pair a check of all ten values of each run with a sweep of the
 * whole code space, so together they bound decimalDigitValue from both sides.
 */
#include "app/unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(UnicodeText, DecodesAndEncodesUtf8)
{
    // The text mixes one-, two-, three- and four-byte characters, so the round trip crosses every
    // encoded length; dropping or merging any of them would change the length of the result.
    const std::u32string text = U"1\u00A0\u2212\uFF11\U0001D7CE";
    EXPECT_EQ(UnicodeText::decoded(UnicodeText::encoded(text)), text);
    // The single-character overload returns a std::string, and this comparison holds only where
    // the narrow execution character set is UTF-8.
    EXPECT_EQ(UnicodeText::encoded(U'\u221A'), "√");
}

TEST(UnicodeText, DecodesAndEncodesTheBoundariesOfEveryLength)
{
    struct Row {
        const char* name;
        std::string bytes;
        char32_t character;
    };
    // Each row sits on one edge of a length class or of the surrogate gap, so an off-by-one in a
    // range check fails exactly one row. The Devanagari row shares the E0 lead byte with the
    // smallest three-byte form, which shows that the second byte, not the lead byte alone, decides
    // whether an E0 sequence is overlong.
    const Row rows[] = {
        {"largest of one byte", "\x7F", U'\x7F'},
        {"smallest of two bytes", "\xC2\x80", U'\u0080'},
        {"largest of two bytes", "\xDF\xBF", U'\u07FF'},
        {"smallest of three bytes", "\xE0\xA0\x80", U'\u0800'},
        {"Devanagari zero, led by E0 too", "\xE0\xA5\xA6", U'\u0966'},
        {"just below the surrogates", "\xED\x9F\xBF", U'\uD7FF'},
        {"just above the surrogates", "\xEE\x80\x80", U'\uE000'},
        {"largest of three bytes", "\xEF\xBF\xBF", U'\uFFFF'},
        {"smallest of four bytes", "\xF0\x90\x80\x80", U'\U00010000'},
        {"largest of four bytes", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Decoding must give exactly one character with nothing left over, and encoding that
        // character must give back the same bytes.
        EXPECT_EQ(UnicodeText::decoded(row.bytes), std::u32string(1, row.character));
        EXPECT_EQ(UnicodeText::encoded(row.character), row.bytes);
    }
}

TEST(UnicodeText, ReadsEveryMalformedByteAsOneReplacementCharacter)
{
    struct Row {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // The rows show that the decoder never consumes more than the bad byte. A rejected lead byte
    // yields one U+FFFD, and each continuation byte after it is then stray and yields its own. So
    // a three-byte surrogate gives three replacements, and the truncated E2 88 gives two.
    const Row rows[] = {
        {"a stray continuation byte",
         "1\x80"
         "2",
         U"1\uFFFD2"},
        {"a truncated sequence", "1\xE2\x88", U"1\uFFFD\uFFFD"},
        {"an overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"U+07FF overlong in three bytes", "\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"U+FFFF overlong in four bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"the last surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a NUL byte",
         std::string("1\0"
                     "2",
                     3),
         std::u32string(U"1\0"
                        "2",
                        3)},
    };
    for (const Row& row : rows) {
        // The NUL row is built with explicit lengths because a plain literal would stop at the
        // embedded zero; the decoder must pass U+0000 through as an ordinary character.
        EXPECT_EQ(UnicodeText::decoded(row.bytes), row.expected) << row.name;
    }
}

TEST(UnicodeText, ReadsASequenceCutShortByTheEndOfTheTextAsMalformed)
{
    // Each text is cut from a longer buffer one byte before its last
    // character ends, so the byte just past the end completes it: only a
    // decoder that keeps to the end sees the sequence cut short. (In a
    // std::string the terminating NUL would refuse it anyway.)
    struct Row {
        const char* name;
        // A string_view leaves the literal's extra byte outside the text but still in memory,
        // which is what makes the cut-off sequence a real test of the end check.
        std::string_view bytes;
        std::u32string expected;
    };
    // In the three-byte row the view covers 1, E2 and 88; without the 9A after them, E2 and 88
    // each give one replacement, as in the malformed-byte table.
    const Row rows[] = {
        {"two bytes", std::string_view("1\xC3\xA9", 2), U"1\uFFFD"},
        {"three bytes", std::string_view("1\xE2\x88\x9A", 3), U"1\uFFFD\uFFFD"},
        {"four bytes", std::string_view("1\xF0\x9D\x9F\x8E", 4), U"1\uFFFD\uFFFD\uFFFD"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UnicodeText::decoded(row.bytes), row.expected) << row.name;
    }
}

TEST(UnicodeText, ReadsTheTenDigitsOfEveryScriptAndNothingElse)
{
    // The zero of every run of decimal digits (general category Nd) as of
    // Unicode 17.0.
    struct Run {
        const char* script;
        char32_t zero;
    };
    // The list must hold every run, because the sweep below expects exactly ten times as many
    // digits as rows; a missing run fails that count even though its own digits are never checked.
    const Run runs[] = {
        {"ASCII", U'0'},
        {"Arabic-Indic", U'\u0660'},
        {"Extended Arabic-Indic", U'\u06F0'},
        {"N'Ko", U'\u07C0'},
        {"Devanagari", U'\u0966'},
        {"Bengali", U'\u09E6'},
        {"Gurmukhi", U'\u0A66'},
        {"Gujarati", U'\u0AE6'},
        {"Oriya", U'\u0B66'},
        {"Tamil", U'\u0BE6'},
        {"Telugu", U'\u0C66'},
        {"Kannada", U'\u0CE6'},
        {"Malayalam", U'\u0D66'},
        {"Sinhala Lith", U'\u0DE6'},
        {"Thai", U'\u0E50'},
        {"Lao", U'\u0ED0'},
        {"Tibetan", U'\u0F20'},
        {"Myanmar", U'\u1040'},
        {"Myanmar Shan", U'\u1090'},
        {"Khmer", U'\u17E0'},
        {"Mongolian", U'\u1810'},
        {"Limbu", U'\u1946'},
        {"New Tai Lue", U'\u19D0'},
        {"Tai Tham Hora", U'\u1A80'},
        {"Tai Tham Tham", U'\u1A90'},
        {"Balinese", U'\u1B50'},
        {"Sundanese", U'\u1BB0'},
        {"Lepcha", U'\u1C40'},
        {"Ol Chiki", U'\u1C50'},
        {"Vai", U'\uA620'},
        {"Saurashtra", U'\uA8D0'},
        {"Kayah Li", U'\uA900'},
        {"Javanese", U'\uA9D0'},
        {"Myanmar Tai Laing", U'\uA9F0'},
        {"Cham", U'\uAA50'},
        {"Meetei Mayek", U'\uABF0'},
        {"Fullwidth", U'\uFF10'},
        {"Osmanya", U'\U000104A0'},
        {"Hanifi Rohingya", U'\U00010D30'},
        {"Garay", U'\U00010D40'},
        {"Brahmi", U'\U00011066'},
        {"Sora Sompeng", U'\U000110F0'},
        {"Chakma", U'\U00011136'},
        {"Sharada", U'\U000111D0'},
        {"Khudawadi", U'\U000112F0'},
        {"Newa", U'\U00011450'},
        {"Tirhuta", U'\U000114D0'},
        {"Modi", U'\U00011650'},
        {"Takri", U'\U000116C0'},
        {"Myanmar Pao", U'\U000116D0'},
        {"Myanmar Eastern Pwo Karen", U'\U000116DA'},
        {"Ahom", U'\U00011730'},
        {"Warang Citi", U'\U000118E0'},
        {"Dives Akuru", U'\U00011950'},
        {"Sunuwar", U'\U00011BF0'},
        {"Bhaiksuki", U'\U00011C50'},
        {"Masaram Gondi", U'\U00011D50'},
        {"Gunjala Gondi", U'\U00011DA0'},
        {"Tolong Siki", U'\U00011DE0'},
        {"Kawi", U'\U00011F50'},
        {"Gurung Khema", U'\U00016130'},
        {"Mro", U'\U00016A60'},
        {"Tangsa", U'\U00016AC0'},
        {"Pahawh Hmong", U'\U00016B50'},
        {"Kirat Rai", U'\U00016D70'},
        {"Outlined", U'\U0001CCF0'},
        {"Mathematical Bold", U'\U0001D7CE'},
        {"Mathematical Double-Struck", U'\U0001D7D8'},
        {"Mathematical Sans-Serif", U'\U0001D7E2'},
        {"Mathematical Sans-Serif Bold", U'\U0001D7EC'},
        {"Mathematical Monospace", U'\U0001D7F6'},
        {"Nyiakeng Puachue Hmong", U'\U0001E140'},
        {"Wancho", U'\U0001E2F0'},
        {"Nag Mundari", U'\U0001E4F0'},
        {"Ol Onal", U'\U0001E5F1'},
        {"Adlam", U'\U0001E950'},
        {"Segmented", U'\U0001FBF0'},
    };
    for (const Run& run : runs) {
        for (char32_t digit = 0; digit <= 9; ++digit) {
            // Adding digit to the zero relies on each run placing its ten digits consecutively,
            // from its zero up to its nine.
            EXPECT_EQ(UnicodeText::decimalDigitValue(run.zero + digit), static_cast<int>(digit)) << run.script;
        }
    }
    // With the ten of every run right, a count of all the digits shows that
    // nothing else reads as one.
    std::size_t digits = 0;
    // The sweep visits all 0x110000 values, so decimalDigitValue must also answer for surrogates
    // and unassigned code points.
    for (char32_t character = 0; character <= 0x10FFFF; ++character) {
        // The optional converts to bool, so a digit is counted whatever its value, zero included.
        if (UnicodeText::decimalDigitValue(character)) {
            ++digits;
        }
    }
    // With the 77 runs listed, this expects 770; any character outside the runs that reads as a
    // digit raises the total.
    EXPECT_EQ(digits, 10 * std::size(runs));
}

TEST(UnicodeText, KnowsDecimalDigitsOfEveryScript)
{
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'7'), 7);
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'\u0669'), 9);
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'\uFF10'), 0);
    // U+1D7FF is the nine of the monospace run that starts at U+1D7F6, the far end of the
    // contiguous mathematical digit block.
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'\U0001D7FF'), 9);
    // Numerals that are not decimal digits.
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'\u00B2'), std::nullopt);
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'\u2164'), std::nullopt);
    EXPECT_EQ(UnicodeText::decimalDigitValue(U'a'), std::nullopt);
    // isWhiteSpace accepts the narrow no-break space U+202F but rejects U+200B, which has no
    // width.
    EXPECT_TRUE(UnicodeText::isWhiteSpace(U'\u202F'));
    EXPECT_FALSE(UnicodeText::isWhiteSpace(U'\u200B'));
}

} // namespace
