#include "app/number_formatter.h"
#include "app/unicode_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace {

// A formatter that allows decimals, as the Controller makes it.
NumberFormatter decimalFormatter(const NumberSymbols& symbols = {})
{
    NumberFormatter formatter;
    formatter.setAllowsFloats(true);
    formatter.setSymbols(symbols);
    return formatter;
}

TEST(NumberFormatter, AcceptsTextThatIsOrCanBecomeADecimalNumber)
{
    const NumberFormatter decimals = decimalFormatter();
    NumberFormatter integers;

    struct Row {
        const char* text;
        bool acceptedWithFloats;
        bool acceptedWithoutFloats;
    };
    const Row rows[] = {
        {"", true, true},           {"-", true, true},     {"72", true, true},    {"-72", true, true},
        {".", true, false},         {"-.5", true, false},  {"0.75", true, false}, {"12.", true, false},
        {"1.2.3", false, false},    {"--1", false, false}, {"1-", false, false},  {"12a", false, false},
        {"1e5", false, false},      {" 1", false, false},  {"+1", false, false},  {"1,5", false, false},
        {"\xd9\xa3", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(decimals.isAcceptable(row.text), row.acceptedWithFloats) << '"' << row.text << '"';
        EXPECT_EQ(integers.isAcceptable(row.text), row.acceptedWithoutFloats) << '"' << row.text << '"';
    }
}

TEST(NumberFormatter, AcceptsOnlyTheLocalesDecimalSeparator)
{
    const NumberFormatter german = decimalFormatter({.decimalSeparator = U',', .groupSeparator = U'.'});
    EXPECT_TRUE(german.isAcceptable("0,75"));
    EXPECT_TRUE(german.isAcceptable("-,"));
    EXPECT_FALSE(german.isAcceptable("0.75"));
    EXPECT_FALSE(german.isAcceptable("1,2,3"));

    const NumberFormatter arabic = decimalFormatter({.decimalSeparator = U'\u066B', .groupSeparator = U'\u066C'});
    EXPECT_TRUE(arabic.isAcceptable("3\u066B25"));
    EXPECT_FALSE(arabic.isAcceptable("3\u066B2\u066B5"));
    // The first byte of the separator alone is not the separator.
    EXPECT_FALSE(arabic.isAcceptable("3\xd9"));
}

// What text entering at the cursor becomes, between the text before and
// after the cursor.
TEST(NumberFormatter, ReadsInsertedTextAsANumberOrRefusesIt)
{
    const NumberFormatter formatter = decimalFormatter();
    struct Row {
        const char* name;
        const char* before;
        const char* inserted;
        const char* after;
        // The text put in, or, with refused set, the text named as refused.
        const char* expected;
        bool refused;
    };
    const Row rows[] = {
        {"a digit", "7", "2", "", "2", false},
        {"a comma types the point", "3", ",", "", ".", false},
        {"a paste read as a number", "", "1,000", "", "1000", false},
        {"a paste in the middle", "1", "000", "5", "000", false},
        {"nothing", "12", "", "", "", false},
        {"a letter", "12", "a", "", "a", true},
        {"a space", "12", " ", "", " ", true},
        {"a second point", "1.5", ".", "", "1.5.", true},
        {"a minus after the first character", "7", "-", "", "7-", true},
        {"a number that cannot go there", "1", "-5", "", "1-5", true},
        {"a paste that is not a number", "", "12abc", "", "12abc", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto outcome = formatter.insertion(row.before, row.inserted, row.after);
        if (row.refused) {
            ASSERT_TRUE(std::holds_alternative<NumberFormatter::Refusal>(outcome));
            EXPECT_EQ(std::get<NumberFormatter::Refusal>(outcome).refusedText, row.expected);
        } else {
            ASSERT_TRUE(std::holds_alternative<NumberFormatter::Insertion>(outcome));
            EXPECT_EQ(std::get<NumberFormatter::Insertion>(outcome).text, row.expected);
        }
    }
}

// The forms East Asian input methods commit, and the ASCII they stand for:
// each code point in each place it can stand, in the locales whose
// separators differ and in those the input methods come with. Whether it
// arrives whole (a paste, a drop, AT-SPI, one commit) or a character at a
// time (keys), the field ends with the same text.
TEST(NumberFormatter, ReadsWhatEastAsianInputMethodsCommitAsTheirAsciiTwins)
{
    const NumberSymbols c;
    const NumberSymbols german{.decimalSeparator = U',', .groupSeparator = U'.'};
    // Arabic (Egypt) and Persian (Iran) write "٫" and group with "٬".
    const NumberSymbols arabic{.decimalSeparator = U'\u066B', .groupSeparator = U'\u066C'};
    const NumberSymbols persian = arabic;
    // Japanese, Chinese and Korean write numbers as C does.
    const NumberSymbols japanese = c;
    const NumberSymbols chinese = c;
    const NumberSymbols korean = c;

    struct Row {
        const char* name;
        const NumberSymbols& symbols;
        const char* entered;
        // The field's text afterwards, however the text arrived; none where
        // it is refused.
        std::optional<std::string> field;
    };
    const Row rows[] = {
        {"full-width point between digits", c, "0\uFF0E75", "0.75"},
        {"full-width point first", c, "\uFF0E75", ".75"},
        {"full-width point last", c, "7\uFF0E", "7."},
        {"full-width digits and point", japanese, "\uFF10\uFF0E\uFF17\uFF15", "0.75"},
        {"full-width point in German", german, "0\uFF0E75", "0,75"},
        {"full-width point in Arabic", arabic, "0\uFF0E75", "0\u066B75"},
        {"full-width point in Persian", persian, "\uFF10\uFF0E\uFF15", "0\u066B5"},
        {"full-width comma between digits", c, "0\uFF0C75", "0.75"},
        {"full-width comma in German", german, "0\uFF0C75", "0,75"},
        {"full-width comma in Arabic", arabic, "0\uFF0C5", "0\u066B5"},
        {"full-width minus first", c, "\uFF0D72", "-72"},
        {"full-width minus and digits", japanese, "\uFF0D\uFF17\uFF12", "-72"},
        {"full-width minus after a digit", c, "7\uFF0D2", std::nullopt},
        {"prolonged sound mark first", japanese, "\u30FC72", "-72"},
        {"prolonged sound mark before a decimal", japanese, "\u30FC0\uFF0E75", "-0.75"},
        {"prolonged sound mark in German", german, "\u30FC0\uFF0E5", "-0,5"},
        {"prolonged sound mark after a digit", japanese, "7\u30FC2", std::nullopt},
        {"prolonged sound mark last", japanese, "72\u30FC", std::nullopt},
        {"two prolonged sound marks", japanese, "\u30FC\u30FC72", std::nullopt},
        {"ideographic full stop between digits", chinese, "0\u300275", "0.75"},
        {"ideographic full stop first", chinese, "\u300275", ".75"},
        {"ideographic full stop last", chinese, "7\u3002", "7."},
        {"ideographic full stop in German", german, "\u300275", ",75"},
        {"ideographic full stop in Arabic", arabic, "0\u30025", "0\u066B5"},
        {"half-width ideographic full stop", japanese, "0\uFF6175", "0.75"},
        {"ideographic full stop after a point", c, "0.7\u30025", std::nullopt},
        {"a word", japanese, "\u304B\u305A", std::nullopt},
        {"a hanzi after digits", chinese, "72\u5C5E", std::nullopt},
        {"a hangul syllable", korean, "\uD55C", std::nullopt},
        {"ideographic comma", japanese, "0\u300175", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const NumberFormatter formatter = decimalFormatter(row.symbols);

        const auto whole = formatter.insertion("", row.entered, "");
        if (row.field) {
            ASSERT_TRUE(std::holds_alternative<NumberFormatter::Insertion>(whole));
            EXPECT_EQ(std::get<NumberFormatter::Insertion>(whole).text, *row.field);
        } else {
            ASSERT_TRUE(std::holds_alternative<NumberFormatter::Refusal>(whole));
            EXPECT_EQ(std::get<NumberFormatter::Refusal>(whole).refusedText, row.entered);
        }

        // Key by key: a refused key leaves the text as it was.
        std::string typed;
        bool anyRefused = false;
        for (const char32_t key : UnicodeText::decoded(row.entered)) {
            const auto outcome = formatter.insertion(typed, UnicodeText::encoded(key), "");
            if (const auto* insertion = std::get_if<NumberFormatter::Insertion>(&outcome)) {
                typed += insertion->text;
            } else {
                anyRefused = true;
            }
        }
        EXPECT_EQ(anyRefused, !row.field.has_value()) << typed;
        if (row.field) {
            EXPECT_EQ(typed, *row.field);
        }
    }
}

} // namespace
