/*
 * Tests InputNormalisation::normalised, which takes pasted text and a locale's NumberSymbols and
 * returns the number rewritten in that locale's form, or nullopt when the text is not a number.
 * Each test passes a table of rows through expectNormalised, one locale at a time. The rows pin
 * the behaviour. White space is trimmed at either end. Other scripts' digits and dashes become
 * ASCII, group separators are dropped, and the decimal mark becomes the locale's own. Partial
 * entries such as "-" or "." are kept.
 */
#include "app/input_normalisation.h"
#include "app/unicode_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Default symbols, read here as the C locale: a point for decimals, with a comma that groups
// thousands, as "1,000" giving "1000" shows.
const NumberSymbols cLocale;
const NumberSymbols german{.decimalSeparator = U',', .groupSeparator = U'.'};
const NumberSymbols french{.decimalSeparator = U',', .groupSeparator = U'\u202F'};
// The group nearest the decimal point holds three digits and every group before it holds two, so
// "10,00,000.5" is valid and "100,00,000" is not.
const NumberSymbols indian{.decimalSeparator = U'.', .groupSeparator = U',', .lastGroupSize = 3, .otherGroupSize = 2};

// One case: the text as pasted and what normalised must return for it.
struct Row {
    std::string pasted;
    // None: not a number.
    std::optional<std::string> expected;
};

// Uses EXPECT rather than ASSERT, so every row runs even after one fails. The pasted text is
// printed in quotes on a failure to name the row.
void expectNormalised(const NumberSymbols& symbols, const std::initializer_list<Row>& rows)
{
    for (const Row& row : rows) {
        EXPECT_EQ(InputNormalisation::normalised(row.pasted, symbols), row.expected) << '"' << row.pasted << '"';
    }
}

// A lone comma followed by three digits reads as grouping ("1,000"), and followed by any other
// count as a decimal mark ("0,75", "1,5"). When both marks appear, the last one is the decimal, so
// "1.000,5" becomes "1000.5".
TEST(InputNormalisation, ReadsNumbersAsPeopleWriteThemInTheCLocale)
{
    expectNormalised(cLocale, {
                                  {" 72\n", "72"},
                                  {"72\r\n", "72"},
                                  {"\t\u00A072\u202F", "72"},
                                  {"+5", "5"},
                                  {"\u221212", "-12"},
                                  {"\u201312", "-12"},
                                  {"\uFF11\uFF12\uFF13", "123"},
                                  {"\u0663\u0664", "34"},
                                  {"\u0967\u0966\u09EF", "109"},
                                  {"1,000", "1000"},
                                  {"1,234,567", "1234567"},
                                  {"1 000", "1000"},
                                  {"1'000", "1000"},
                                  {"1\u202F000\u00A0000", "1000000"},
                                  {"1,000.5", "1000.5"},
                                  {"-1,000.5", "-1000.5"},
                                  {"0,75", "0.75"},
                                  {"1,5", "1.5"},
                                  {"1.000", "1.000"},
                                  {"1.000,5", "1000.5"},
                                  {",5", ".5"},
                                  {"5.", "5."},
                              });
}

// This mirrors the C locale case. "1.000" groups to "1000", but "0.123" becomes "0,123", and
// "1,000" keeps its comma as the locale's own decimal mark.
TEST(InputNormalisation, ReadsNumbersAsPeopleWriteThemInAGermanLocale)
{
    expectNormalised(german, {
                                 {"1.000", "1000"},
                                 {"1.000,5", "1000,5"},
                                 {"1,000.5", "1000,5"},
                                 {"0,75", "0,75"},
                                 {"0.75", "0,75"},
                                 {"1.234.567", "1234567"},
                                 {"1 000,25", "1000,25"},
                                 {"1,000", "1,000"},
                                 {"0.123", "0,123"},
                             });
    // The French group mark is U+202F, yet a plain space groups too, and a point becomes the
    // locale's comma.
    expectNormalised(french, {{"1\u202F000,5", "1000,5"}, {"1 000", "1000"}, {"3.14", "3,14"}});
}

// A locale with mixed group sizes still accepts uniform three-digit grouping. Groups that break
// either pattern are refused.
TEST(InputNormalisation, ReadsNumbersGroupedAsIndiaGroupsThem)
{
    expectNormalised(indian, {
                                 {"1,00,000", "100000"},
                                 {"10,00,000.5", "1000000.5"},
                                 {"-99,99,99,999", "-999999999"},
                                 {"1 00 000", "100000"},
                                 // As most of the world groups them, too.
                                 {"1,000,000", "1000000"},
                                 {"1,0,000", std::nullopt},
                                 {"1,00,00", std::nullopt},
                                 {"100,00,000", std::nullopt},
                             });
    // Elsewhere two-digit groups are no grouping.
    expectNormalised(cLocale, {{"1,00,000", std::nullopt}});
}

// Every White_Space code point is tried before and after "72". Three that are not White_Space must
// be kept, which makes the whole text not a number.
TEST(InputNormalisation, TrimsEveryWhiteSpaceCharacterAtEitherEnd)
{
    struct CodePoint {
        const char* name;
        char32_t value;
    };
    // Unicode's White_Space property, all of it.
    const CodePoint whiteSpace[] = {
        {"U+0009 character tabulation", U'\t'},
        {"U+000A line feed", U'\n'},
        {"U+000B line tabulation", U'\v'},
        {"U+000C form feed", U'\f'},
        {"U+000D carriage return", U'\r'},
        {"U+0020 space", U' '},
        {"U+0085 next line", U'\u0085'},
        {"U+00A0 no-break space", U'\u00A0'},
        {"U+1680 ogham space mark", U'\u1680'},
        {"U+2000 en quad", U'\u2000'},
        {"U+2001 em quad", U'\u2001'},
        {"U+2002 en space", U'\u2002'},
        {"U+2003 em space", U'\u2003'},
        {"U+2004 three-per-em space", U'\u2004'},
        {"U+2005 four-per-em space", U'\u2005'},
        {"U+2006 six-per-em space", U'\u2006'},
        {"U+2007 figure space", U'\u2007'},
        {"U+2008 punctuation space", U'\u2008'},
        {"U+2009 thin space", U'\u2009'},
        {"U+200A hair space", U'\u200A'},
        {"U+2028 line separator", U'\u2028'},
        {"U+2029 paragraph separator", U'\u2029'},
        {"U+202F narrow no-break space", U'\u202F'},
        {"U+205F medium mathematical space", U'\u205F'},
        {"U+3000 ideographic space", U'\u3000'},
    };
    for (const CodePoint& codePoint : whiteSpace) {
        // The code point becomes a std::string so it can be joined to "72" on either side.
        const std::string character = UnicodeText::encoded(codePoint.value);
        EXPECT_EQ(InputNormalisation::normalised(character + "72", cLocale), "72") << codePoint.name << " before";
        EXPECT_EQ(InputNormalisation::normalised("72" + character, cLocale), "72") << codePoint.name << " after";
    }
    // Blank, or white space once, but not White_Space: kept, so not a number.
    const CodePoint notWhiteSpace[] = {
        {"U+200B zero width space", U'\u200B'},
        {"U+180E Mongolian vowel separator", U'\u180E'},
        {"U+FEFF zero width no-break space", U'\uFEFF'},
    };
    for (const CodePoint& codePoint : notWhiteSpace) {
        const std::string character = UnicodeText::encoded(codePoint.value);
        EXPECT_EQ(InputNormalisation::normalised(character + "72", cLocale), std::nullopt)
            << codePoint.name << " before";
        EXPECT_EQ(InputNormalisation::normalised("72" + character, cLocale), std::nullopt)
            << codePoint.name << " after";
    }
}

// These rows are refused under both the C and German symbols. They cover letters, exponents,
// currency, misplaced or doubled signs, bad groupings, inner white space and a lone 0xFF byte.
TEST(InputNormalisation, RefusesWhatIsNotANumber)
{
    for (const NumberSymbols& symbols : {cLocale, german}) {
        expectNormalised(symbols, {
                                      {"12abc", std::nullopt},
                                      {"1.2.3", std::nullopt},
                                      {"4 8 15", std::nullopt},
                                      {"1e5", std::nullopt},
                                      {"$5", std::nullopt},
                                      {"1,2,3", std::nullopt},
                                      {"12,34,567", std::nullopt},
                                      {"1 2", std::nullopt},
                                      {"1'000'00", std::nullopt},
                                      {"0.123 456", std::nullopt},
                                      {"1.000.5", std::nullopt},
                                      {"+-5", std::nullopt},
                                      {"--5", std::nullopt},
                                      {"5-", std::nullopt},
                                      {"'", std::nullopt},
                                      {"1\n2", std::nullopt},
                                      {"\xff", std::nullopt},
                                  });
    }
}

// Texts that typing can pass through are kept as partial entries rather than refused. A lone "+"
// is dropped to "", and a lone comma or point becomes the locale's decimal mark.
TEST(InputNormalisation, KeepsWhatTypingWouldMakeOfTheEdges)
{
    expectNormalised(cLocale, {
                                  {"", ""},
                                  {"   ", ""},
                                  {"-", "-"},
                                  {".", "."},
                                  {",", "."},
                                  {"+", ""},
                                  {"-.", "-."},
                              });
    expectNormalised(german, {{".", ","}, {",", ","}});

    // A long run of digits with padding must come back trimmed and otherwise unchanged.
    const std::string digits(32767, '7');
    EXPECT_EQ(InputNormalisation::normalised(" " + digits + " ", cLocale), digits);
}

// Text already in the locale's form is returned unchanged. So "1.000" stays a decimal in the C
// locale and "1,000" stays one in German, where neither is read as grouping.
TEST(InputNormalisation, LeavesAnAcceptableTextAsItIs)
{
    for (const char* text : {"", "-", "72", "-0.75", "1.000", ".5", "12."}) {
        EXPECT_EQ(InputNormalisation::normalised(text, cLocale), text) << text;
    }
    for (const char* text : {"72", "-0,75", "1,000", ",5"}) {
        EXPECT_EQ(InputNormalisation::normalised(text, german), text) << text;
    }
}

} // namespace
