/*
 * Checks the controller wired to an in-memory calculator view. Each text change sets the four
 * buttons' enabled state and tool tips from the typed number's readings, and writes a reason line
 * that is also the field's accessible description. Refused input gets its own explanation, and
 * each action writes its answer to the result view. Most tests type through the fixture, and some
 * set the field's readings directly before calling controlTextDidChange. Tests that build their
 * own controller call connectControls and then awakeFromNib before any text changes. Other tests
 * cover number symbols and a reordering catalog, which shows that each sentence is taken whole
 * from the catalog with its placeholders filled.
 */
#include "app/controller.h"
#include "app/controller_connection.h"
#include "app/testing/memory_calculator_view.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Each is a button's tool tip while enabled; disabled() appends the reason the button is off.
constexpr const char* kFactor = "Factor number.";
constexpr const char* kSquareRoot = "Find algebraic square root of number.";
constexpr const char* kPrime = "Find whether number is prime.";
constexpr const char* kAsFraction = "Find fractional representation of number.";

// For example, disabled(kFactor, "the number is too big") gives "Factor number. (Disabled because
// the number is too big.)".
std::string disabled(const char* purpose, const char* why)
{
    return std::string(purpose) + " (Disabled because " + why + ".)";
}

// The four buttons in the order factor, square root, prime, as fraction.
struct ButtonStates {
    // Both arrays are indexed in the button order given above, as buttonStates() fills them.
    std::array<bool, 4> enabled;
    std::array<std::string, 4> toolTips;
    // The defaulted equality lets EXPECT_EQ compare all eight values at once.
    bool operator==(const ButtonStates&) const = default;
};

// googletest finds this PrintTo overload, so a failed comparison prints one line per button, with
// on or off and its tool tip, instead of raw bytes.
void PrintTo(const ButtonStates& states, std::ostream* out)
{
    for (std::size_t i = 0; i < states.enabled.size(); ++i) {
        *out << "\n  " << (states.enabled[i] ? "on:  " : "off: ") << states.toolTips[i];
    }
}

// A fresh in-memory window, connected and loaded, for every test.
class ControllerTest : public testing::Test, protected MemoryCalculator {
protected:
    // The pointers are listed in the same order as ButtonStates so that index i always names the
    // same button.
    ButtonStates buttonStates() const
    {
        const std::array<const MemoryPushButton*, 4> buttons = {&view.factorButton, &view.squareRootButton,
                                                                &view.primeButton, &view.asFractionButton};
        ButtonStates states;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            states.enabled[i] = buttons[i]->isEnabled();
            states.toolTips[i] = buttons[i]->toolTip();
        }
        return states;
    }
};

TEST_F(ControllerTest, AwakeFromNibGivesTheEntryFieldADecimalFormatter)
{
    // The formatter must allow floats so that a decimal such as 0.75 can reach the As Fraction
    // button.
    ASSERT_NE(view.inputField.formatter(), nullptr);
    EXPECT_TRUE(view.inputField.formatter()->allowsFloats());
}

TEST_F(ControllerTest, AwakeFromNibSetsTheButtonsForTheTextAsLoaded)
{
    // Fresh in-memory buttons start enabled with no tool tip.
    EXPECT_FALSE(view.factorButton.isEnabled());
    // The fixture has already run awakeFromNib on an empty field, so the button is off with the
    // not-filled reason.
    EXPECT_EQ(view.factorButton.toolTip(), disabled(kFactor, "the field is not filled"));

    // This view's field holds text before awakeFromNib runs, which shows that loading sets the
    // buttons from text already present: 0.75 turns As Fraction on and Factor off.
    MemoryCalculatorView loadedWithText;
    loadedWithText.inputField.setText("0.75");
    Controller otherController;
    connectControls(otherController, loadedWithText);
    otherController.awakeFromNib();
    EXPECT_TRUE(loadedWithText.asFractionButton.isEnabled());
    EXPECT_FALSE(loadedWithText.factorButton.isEnabled());
}

TEST_F(ControllerTest, EmptyFieldDisablesEveryButtonSayingItIsNotFilled)
{
    // Typing 72 first means the empty text must turn the buttons off again, not just leave them as
    // loading set them.
    type("72");
    type("");
    const ButtonStates expected = {
        {false, false, false, false},
        {"Factor number. (Disabled because the field is not filled.)",
         "Find algebraic square root of number. (Disabled because the field is not filled.)",
         "Find whether number is prime. (Disabled because the field is not filled.)",
         "Find fractional representation of number. (Disabled because the field is not filled.)"},
    };
    EXPECT_EQ(buttonStates(), expected);
}

TEST_F(ControllerTest, EveryTextChangeSetsTheButtonsFromItsClassAndSign)
{
    const ButtonStates empty = {
        {false, false, false, false},
        {disabled(kFactor, "the field is not filled"), disabled(kSquareRoot, "the field is not filled"),
         disabled(kPrime, "the field is not filled"), disabled(kAsFraction, "the field is not filled")}};
    const ButtonStates tooBig = {
        {false, false, false, false},
        {disabled(kFactor, "the number is too big"), disabled(kSquareRoot, "the number is too big"),
         disabled(kPrime, "the number is too big"), disabled(kAsFraction, "the number is too big")}};
    // An integer turns on the three integer actions and turns off As Fraction; nonIntegral is the
    // reverse.
    const ButtonStates integral = {{true, true, true, false},
                                   {kFactor, kSquareRoot, kPrime, disabled(kAsFraction, "the number is an integer")}};
    const ButtonStates nonIntegral = {{false, false, false, true},
                                      {disabled(kFactor, "the number is not an integer"),
                                       disabled(kSquareRoot, "the number is not an integer"),
                                       disabled(kPrime, "the number is not an integer"), kAsFraction}};
    // Only the square root button changes for a negative number. Applied over any other state, it
    // replaces that button's reason, so negative(tooBig) names negativity rather than size for the
    // square root.
    const auto negative = [](ButtonStates states) {
        states.enabled[1] = false;
        states.toolTips[1] = disabled(kSquareRoot, "the number is negative");
        return states;
    };

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        std::string text;
        int32_t intValue;
        float floatValue;
        ButtonStates expected;
    };
    // The sign is judged from the integer reading: "-0.5" reads 0, so it is not negative. Floats
    // above 2^24 have no fractional part, so 123456789.5 reads as integral. A NaN float reading
    // counts as not an integer. The upper limit is 999999999, and any number below -2147483647 is
    // too big.
    const Row rows[] = {
        {"empty text", "", 0, 0.0F, empty},
        // A sign or point alone has no number yet and must not read as 0.
        {"lone minus", "-", 0, 0.0F, empty},
        {"lone point", ".", 0, 0.0F, empty},
        {"minus and point", "-.", 0, 0.0F, empty},
        {"small integer", "12", 12, 12.0F, integral},
        {"largest offered integer", "999999999", 999999999, 999999999.0F, integral},
        {"one past the largest", "1000000000", 1000000000, 1000000000.0F, tooBig},
        {"too big before not integral", "1000000000.5", 1000000000, 1000000000.5F, tooBig},
        {"negative integer", "-5", -5, -5.0F, negative(integral)},
        {"large negative integer", "-1000000000", -1000000000, -1000000000.0F, negative(integral)},
        {"decimal", "2.5", 2, 2.5F, nonIntegral},
        {"negative decimal", "-2.5", -2, -2.5F, negative(nonIntegral)},
        {"negative decimal reading zero", "-0.5", 0, -0.5F, nonIntegral},
        {"decimal rounding to the integer", "123456789.5", 123456789, 123456789.5F, integral},
        {"float reading not a number", "5", 5, nan, nonIntegral},
        // The most negative reading also stands for every text below the range.
        {"most negative value", "-2147483648", -2147483647 - 1, -2147483648.0F, negative(tooBig)},
        {"below the range", "-99999999999", -2147483647 - 1, -99999999999.0F, negative(tooBig)},
        {"one above the most negative", "-2147483647", -2147483647, -2147483647.0F, negative(integral)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Through the readings the real field derives from the text, where
        // they agree, and through the given readings alone.
        if (TextReading::intValue(row.text) == row.intValue && TextReading::floatValue(row.text) == row.floatValue) {
            type(row.text);
            EXPECT_EQ(buttonStates(), row.expected);
        }
        // setReadings bypasses the field's own readings, so the controller is checked against
        // exactly the row's values.
        view.inputField.setReadings(row.text, row.intValue, row.floatValue);
        controller.controlTextDidChange();
        EXPECT_EQ(buttonStates(), row.expected);
    }
}

TEST_F(ControllerTest, ReasonLineSaysWhyEachButtonIsOffAndWhatWouldTurnItOn)
{
    // The limits read -2,147,483,647 to 999,999,999, matching the ranges used in the button-state
    // rows.
    const std::string tooBig =
        " are off because the number is too big: use a number from -2,147,483,647 to 999,999,999.";
    const std::string negative = "Square Root is off because the number is negative: type a whole number of 0 or more.";
    const std::string integer = "As Fraction is off because the number is an integer: type a decimal, such as 0.75.";
    const std::string notInteger = " are off because the number is not an integer: type a whole number.";
    struct Row {
        const char* name;
        const char* text;
        std::string expected;
    };
    // The square root is never listed with the too-big buttons when the number is negative. Its
    // reason is the negative sentence, so "-99999999999" names only three buttons as too big.
    const Row rows[] = {
        {"empty", "", "All four buttons are off because the field is not filled: type a number."},
        {"too big", "1000000000", "All four buttons" + tooBig},
        {"too big and negative", "-99999999999", "Factor, Prime and As Fraction" + tooBig + " " + negative},
        {"integer", "72", integer},
        {"negative integer", "-72", negative + " " + integer},
        {"decimal", "0.75", "Factor, Square Root and Prime" + notInteger},
        {"negative decimal", "-2.5", "Factor and Prime" + notInteger + " " + negative},
    };
    std::set<std::string> sentences;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        type(row.text);
        EXPECT_EQ(view.reasonView.string(), row.expected);
        // The accessible description must always equal the visible reason line.
        EXPECT_EQ(view.inputField.accessibleDescription(), row.expected);
        sentences.insert(view.reasonView.string());
    }
    // Every row must give a different sentence; a count below the row count means two cases share
    // one text.
    EXPECT_EQ(sentences.size(), std::size(rows));

    // Its integer reading is 0, so the square root is off for the decimal.
    type("-0.5");
    EXPECT_EQ(view.reasonView.string(), "Factor, Square Root and Prime" + notInteger);
}

TEST(ControllerInALocale, WritesTheLimitsAndTheExamplesAsTheLocaleDoes)
{
    struct Row {
        const char* locale;
        NumberSymbols symbols;
        const char* limits;
        const char* placeholder;
    };
    // The group settings decide where separators go. In the India row the last group has 3 digits
    // and earlier groups have 2, so 2147483647 becomes 2,14,74,83,647.
    const Row rows[] = {
        {"C", {}, "from -2,147,483,647 to 999,999,999.", "Type a number, such as 72 or 0.75"},
        {"German",
         {.decimalSeparator = U',', .groupSeparator = U'.'},
         "from -2.147.483.647 to 999.999.999.",
         "Type a number, such as 72 or 0,75"},
        {"India's",
         {.decimalSeparator = U'.', .groupSeparator = U',', .lastGroupSize = 3, .otherGroupSize = 2},
         "from -2,14,74,83,647 to 99,99,99,999.",
         "Type a number, such as 72 or 0.75"},
    };
    for (const Row& row : rows) {
        // The number symbols are given when the calculator is built, so the placeholder already
        // shows them before anything is typed.
        MemoryCalculator calculator(row.symbols);
        EXPECT_EQ(calculator.view.inputField.placeholderString(), row.placeholder) << row.locale;
        calculator.type("1000000000");
        EXPECT_EQ(calculator.view.reasonView.string(),
                  std::string("All four buttons are off because the number is too big: use a number ") + row.limits)
            << row.locale;
    }
}

TEST(ControllerInAGermanLocale, WritesTheExampleAndReadsDecimalsWithTheComma)
{
    // A comma decimal separator changes both the example in the reason line and how typed decimals
    // are read.
    MemoryCalculator german({.decimalSeparator = U',', .groupSeparator = U'.'});
    german.type("7");
    EXPECT_EQ(german.view.reasonView.string(),
              "As Fraction is off because the number is an integer: type a decimal, such as 0,75.");
    // And reads the typed decimal with the comma.
    german.type("0,75");
    EXPECT_TRUE(german.view.asFractionButton.isEnabled());
    german.controller.asFraction();
    // 0,75 read with the comma gives 0.75, which is 3/4.
    EXPECT_EQ(german.view.resultView.string(), "3/4");
}

TEST_F(ControllerTest, ARefusalIsExplainedUntilTheNextChange)
{
    type("12");
    // insert returns false for refused text and leaves the field unchanged, so the buttons keep
    // the state from "12".
    EXPECT_FALSE(insert("abc"));
    const std::string refusal =
        "“abc” is not a number: only digits, one decimal separator and a leading minus can be entered.";
    EXPECT_EQ(view.reasonView.string(), refusal);
    EXPECT_EQ(view.inputField.accessibleDescription(), refusal);
    // The text and the buttons are as they were.
    EXPECT_EQ(view.inputField.stringValue(), "12");
    EXPECT_TRUE(view.factorButton.isEnabled());

    // The next accepted change replaces the refusal with the normal reason line.
    EXPECT_TRUE(insert("3"));
    EXPECT_EQ(view.reasonView.string(),
              "As Fraction is off because the number is an integer: type a decimal, such as 0.75.");
}

TEST_F(ControllerTest, AScreenReaderIsToldEveryRefusalButOnlyChangedReasons)
{
    const std::string integer = "As Fraction is off because the number is an integer: type a decimal, such as 0.75.";
    const std::string refusal =
        "“a” is not a number: only digits, one decimal separator and a leading minus can be entered.";
    // The reference follows the field's list as it grows, and the announcements made before this
    // test are skipped using the size saved here.
    const std::vector<std::string>& told = view.inputField.toldDescriptions();
    const std::size_t before = told.size();
    // "1", "12" and "123" have one sentence; the same refusal twice is news
    // twice, and the sentence after it is news again.
    EXPECT_TRUE(insert("1"));
    EXPECT_TRUE(insert("2"));
    EXPECT_FALSE(insert("a"));
    EXPECT_FALSE(insert("a"));
    EXPECT_TRUE(insert("3"));
    const std::vector<std::string> expected = {integer, refusal, refusal, integer};
    EXPECT_EQ(std::vector<std::string>(told.begin() + static_cast<std::ptrdiff_t>(before), told.end()), expected);
}

// A catalog whose every template puts its placeholders in reverse order and
// marks the count's form, and whose every other text is marked: a sentence
// glued from English pieces would show them.
class ReorderingCatalog : public Catalog {
public:
    // The template lists the placeholders present from %9 down to %1 after F1 or F2, chosen by
    // whether the count is 1. With two placeholders and a count of 1 this gives "F1(%2,%1)". Text
    // with no placeholders is wrapped as T[...]. The controller fills these, so a reversed order
    // in the output shows that it follows the template rather than fixed positions.
    std::string text(const Message& message, int count) const override
    {
        const std::string source = message.source;
        std::vector<std::string> placeholders;
        for (char k = '9'; k >= '1'; --k) {
            if (source.find(std::string("%") + k) != std::string::npos) {
                placeholders.push_back(std::string("%") + k);
            }
        }
        if (placeholders.empty()) {
            return "T[" + source + "]";
        }
        std::string text = "F" + std::string(count == 1 ? "1" : "2") + "(";
        for (std::size_t i = 0; i < placeholders.size(); ++i) {
            text += (i > 0 ? "," : "") + placeholders[i];
        }
        return text + ")";
    }
    // Items are joined by " & ", so a list the controller joined by itself would show "and" or
    // commas instead.
    std::string list(const std::vector<std::string>& items) const override
    {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : " & ") + item;
        }
        return text;
    }
    // Quoted and isolated texts are marked differently so that each call shows in the result.
    std::string quoted(std::string_view text) const override { return "«" + std::string(text) + "»"; }
    std::string isolated(std::string_view text) const override { return "<" + std::string(text) + ">"; }
};

TEST(ControllerWithACatalog, TakesEveryTextWholeFromItAndFillsItsPlaceholders)
{
    const ReorderingCatalog catalog;
    MemoryCalculatorView view;
    Controller controller;
    connectControls(controller, view);
    // The catalog is set before awakeFromNib, so the placeholder and tool tips set while loading
    // also come from it.
    controller.catalog = &catalog;
    view.squareRootField.setText("√");
    controller.awakeFromNib();

    struct Row {
        const char* text;
        std::string reasons;
    };
    // In the "-2.5" row, each piece sentence is itself a filled template placed into an outer one.
    // The two-button not-integer sentence takes F2 and the one-button negative sentence takes F1.
    // Numbers are isolated, and button names come from T[...] texts.
    const Row rows[] = {
        {"", "T[All four buttons are off because the field is not filled: type a number.]"},
        {"1000000000", "F1(<999,999,999>,<-2,147,483,647>)"},
        {"-2.5", "F1(F1(T[Square Root]),F2(T[Factor] & T[Prime]))"},
        {"72", "F1(<0.75>,T[As Fraction])"},
    };
    for (const Row& row : rows) {
        view.inputField.setText(row.text);
        controller.controlTextDidChange();
        EXPECT_EQ(view.reasonView.string(), row.reasons) << row.text;
        EXPECT_EQ(view.inputField.accessibleDescription(), row.reasons) << row.text;
    }
    // Both example numbers are isolated and placed in reverse order by the placeholder template.
    EXPECT_EQ(view.inputField.placeholderString(), "F1(<0.75>,<72>)");
    EXPECT_EQ(view.factorButton.toolTip(), "T[Factor number.]");
    // A disabled tool tip fills a two-placeholder template with the reason and the purpose instead
    // of gluing them together.
    EXPECT_EQ(view.asFractionButton.toolTip(),
              "F1(T[(Disabled because the number is an integer.)],T[Find fractional representation of number.])");

    view.inputField.setText("7");
    controller.prime();
    EXPECT_EQ(view.resultView.string(), "T[Yes]");
    controller.controlDidFailToValidate("12abc");
    // A refused text is isolated, then quoted, then placed into the refusal template.
    EXPECT_EQ(view.reasonView.string(), "F1(«<12abc>»)");
}

TEST_F(ControllerTest, ARefusalQuotesTheTextOnOneShortLine)
{
    // Runs of spaces, tabs and line breaks become one space and the ends are trimmed. A long text
    // is cut to 23 characters followed by an ellipsis.
    controller.controlDidFailToValidate("12\nabc\t\t x ");
    EXPECT_TRUE(view.reasonView.string().starts_with("“12 abc x” is not a number")) << view.reasonView.string();
    controller.controlDidFailToValidate(std::string(1000, 'x'));
    EXPECT_TRUE(view.reasonView.string().starts_with("“" + std::string(23, 'x') + "…” is not a number"))
        << view.reasonView.string();
}

TEST_F(ControllerTest, ARefusalNamesWhatDrawsNothingInsteadOfQuotingIt)
{
    struct Row {
        const char* refused;
        const char* said;
    };
    // Text that draws nothing is named instead of quoted. Ideographic and no-break spaces count as
    // a space. A single invisible character is named by its code point and its Unicode name, or
    // its code point alone where no name is given, even with spaces around it. Any visible
    // character makes the whole text quoted.
    const Row rows[] = {
        {" ", "A space is not a number"},
        {"\u3000\u00A0", "A space is not a number"},
        {"\u200B", "The invisible character U+200B ZERO WIDTH SPACE is not a number"},
        {" \u200D ", "The invisible character U+200D ZERO WIDTH JOINER is not a number"},
        {"\t", "The invisible character U+0009 CHARACTER TABULATION is not a number"},
        {"\U000E0041", "The invisible character U+E0041 is not a number"},
        // Something to see: quoted as it is.
        {"1\u200B2", "“1\u200B2” is not a number"},
    };
    for (const Row& row : rows) {
        controller.controlDidFailToValidate(row.refused);
        EXPECT_TRUE(view.reasonView.string().starts_with(row.said)) << view.reasonView.string();
    }
}

TEST_F(ControllerTest, ActionsShowTheirAnswerForTheTypedNumber)
{
    using Action = void (Controller::*)();
    // Member pointers let each row choose which action to run on the typed number.
    const Action factor = &Controller::factor;
    const Action squareRoot = &Controller::squareRoot;
    const Action prime = &Controller::prime;
    const Action asFraction = &Controller::asFraction;
    struct Row {
        const char* text;
        Action action;
        const char* expected;
    };
    // The factors of a negative number are those of its magnitude, and so is its primality. Square
    // roots are written in simplified form, such as 72 giving 6√2. The nearest float to 0.01 is
    // slightly below it, and the fraction keeps that value.
    const Row rows[] = {
        // The factor list keeps the space after its last number.
        {"12", factor, "1, 2, 3, 4, 6, 12 "},
        {"-12", factor, "1, 2, 3, 4, 6, 12 "},
        {"0", factor, "0 "},
        {"1", factor, "1 "},
        {"7", factor, "1, 7 "},
        {"0", prime, "No"},
        {"1", prime, "No"},
        {"-1", prime, "No"},
        {"4", prime, "No"},
        {"2", prime, "Yes"},
        {"7", prime, "Yes"},
        {"-7", prime, "Yes"},
        {"-2147483647", prime, "Yes"},
        {"16", squareRoot, "4"},
        {"100", squareRoot, "10"},
        {"1", squareRoot, "1"},
        {"0", squareRoot, "0"},
        {"7", squareRoot, "√7"},
        {"2", squareRoot, "√2"},
        {"12", squareRoot, "2√3"},
        {"72", squareRoot, "6√2"},
        {"50", squareRoot, "5√2"},
        {"999999999", squareRoot, "9√12345679"},
        {"0.5", asFraction, "1/2"},
        {"0.75", asFraction, "3/4"},
        {"2.5", asFraction, "5/2"},
        {"3.14", asFraction, "157/50"},
        {"0.333", asFraction, "333/1000"},
        {"0.125", asFraction, "1/8"},
        // The sign stays where the conversion put it.
        {"-0.75", asFraction, "-3/4"},
        {"-0.5", asFraction, "1/-2"},
        {"-0.25", asFraction, "1/-4"},
        {"0.01", asFraction, "9999999/1000000000"},
        {"0.001", asFraction, "1/1000"},
        // The floats of largest magnitude inside the 32-bit range; 2^31 and
        // -2^31 themselves have no answer (below).
        {"-2147483520", asFraction, "-2147483520/1"},
        {"2147483520", asFraction, "2147483520/1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        type(row.text);
        (controller.*row.action)();
        EXPECT_EQ(view.resultView.string(), row.expected);
    }
}

TEST_F(ControllerTest, ActionsWithoutAnAnswerShowImpossible)
{
    // This text reads as -2147483648, whose magnitude has no 32-bit value, so factoring and the
    // square root have no answer.
    type("-2147483648");
    controller.factor();
    EXPECT_EQ(view.resultView.string(), "Impossible");
    // The result is cleared between actions so that a stale "Impossible" cannot pass the next
    // check.
    view.resultView.setString("");
    controller.squareRoot();
    EXPECT_EQ(view.resultView.string(), "Impossible");
    // Even, so not prime.
    controller.prime();
    EXPECT_EQ(view.resultView.string(), "No");

    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Any float that is not finite or lies outside the 32-bit range has no fraction, including
    // exactly 2^31 and -2^31.
    for (const float value :
         {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity, 2147483648.0F, -2147483648.0F, 1e20F}) {
        SCOPED_TRACE(value);
        view.resultView.setString("");
        view.inputField.setReadings("1", 1, value);
        controller.asFraction();
        EXPECT_EQ(view.resultView.string(), "Impossible");
    }
}

TEST_F(ControllerTest, SetResultIgnoresAbsentAndEmptyTexts)
{
    // Only nullopt and the empty string are ignored; any other text, even a single space, replaces
    // the result.
    controller.setResult("6√2");
    controller.setResult(std::nullopt);
    EXPECT_EQ(view.resultView.string(), "6√2");
    controller.setResult("");
    EXPECT_EQ(view.resultView.string(), "6√2");
    controller.setResult(" ");
    EXPECT_EQ(view.resultView.string(), " ");
}

TEST_F(ControllerTest, EachAnswerReplacesThePreviousOne)
{
    // Typing 7 must replace the earlier factor list with the prime answer.
    type("999999999");
    controller.factor();
    type("7");
    controller.prime();
    EXPECT_EQ(view.resultView.string(), "Yes");
}

TEST_F(ControllerTest, RadicalSignIsTheOneTheLabelHeldAtLoad)
{
    // The fixture has already loaded with the default label, so changing the label now does not
    // change the sign.
    view.squareRootField.setText("sqrt");
    type("72");
    controller.squareRoot();
    EXPECT_EQ(view.resultView.string(), "6√2");

    MemoryCalculatorView otherView;
    Controller otherController;
    // This label is set before awakeFromNib, so its text becomes the sign, and 12 shows as 2r3.
    otherView.squareRootField.setText("r");
    connectControls(otherController, otherView);
    otherController.awakeFromNib();
    otherView.inputField.setText("12");
    otherController.squareRoot();
    EXPECT_EQ(otherView.resultView.string(), "2r3");
}

} // namespace
