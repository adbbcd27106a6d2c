// The sentences that say why buttons are off, built whole from the catalog; which buttons are off is the Controller's.

#include "app/button_reasons.h"

#include "app/unicode_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using ButtonReasons::ButtonId;
using ButtonReasons::Reason;

// Per button, in the order of ButtonId: what it does (its tool tip while it
// is on), and its name in the reason line.
constexpr std::array<Message, 4> purposes = {{
    //: Tool tip of the Factor button: it lists all divisors of the number typed. A short imperative.
    translatable("ToolTip", "Factor number."),
    //: Tool tip of the Square Root button: it simplifies the square root, e.g. 72 gives 6√2.
    translatable("ToolTip", "Find algebraic square root of number."),
    //: Tool tip of the Prime button: it answers whether the number is a prime number.
    translatable("ToolTip", "Find whether number is prime."),
    //: Tool tip of the As Fraction button: it turns a decimal into a fraction, e.g. 0.75 gives 3/4.
    translatable("ToolTip", "Find fractional representation of number."),
}};
constexpr std::array<Message, 4> names = {{
    //: The Factor button's name in the sentence under the buttons; use its caption without the accelerator.
    translatable("ReasonLine", "Factor"),
    //: The Square Root button's name in the sentence under the buttons; use its caption without the accelerator.
    translatable("ReasonLine", "Square Root"),
    //: The Prime button's name in the sentence under the buttons; use its caption without the accelerator and question
    //: mark.
    translatable("ReasonLine", "Prime"),
    //: The As Fraction button's name in the sentence under the buttons; use its caption without the accelerator.
    translatable("ReasonLine", "As Fraction"),
}};

// Per reason, in the order of Reason.
struct ReasonTexts {
    // After the purpose in a disabled button's tool tip.
    Message disabledBecause;
    // The reason line's sentence for some of the buttons, %1 naming them and
    // the count choosing the form; the numbers the remedy shows follow.
    Message forSome;
    // The same when the reason turns all four buttons off; the numbers the
    // remedy shows are %1 and on.
    Message forAll;
};
constexpr std::array<ReasonTexts, 5> reasonTexts = {{
    {//: Added to a disabled button's tool tip: the entry field is empty.
     translatable("ToolTip", "(Disabled because the field is not filled.)"),
     //: Under the buttons. %1 names one to three buttons as a list ("Factor and Prime"); the form follows their number.
     translatablePlural("ReasonLine", "%1 is off because the field is not filled: type a number.",
                        "%1 are off because the field is not filled: type a number."),
     //: Under the buttons, when the entry field is empty.
     translatable("ReasonLine", "All four buttons are off because the field is not filled: type a number.")},
    {//: Added to a disabled button's tool tip: the number typed is beyond the range the buttons work on.
     translatable("ToolTip", "(Disabled because the number is too big.)"),
     //: Under the buttons. %1 names one to three buttons as a list; %2 and %3 are the smallest and largest numbers
     //: allowed.
     translatablePlural("ReasonLine", "%1 is off because the number is too big: use a number from %2 to %3.",
                        "%1 are off because the number is too big: use a number from %2 to %3."),
     //: Under the buttons. %1 and %2 are the smallest and largest numbers allowed (-2,147,483,647 and 999,999,999).
     translatable("ReasonLine", "All four buttons are off because the number is too big: use a number from %1 to %2.")},
    {//: Added to a disabled button's tool tip: the number is a whole number, so it has no fraction to show.
     translatable("ToolTip", "(Disabled because the number is an integer.)"),
     //: Under the buttons. %1 names one to three buttons as a list; %2 is an example decimal (0.75).
     translatablePlural("ReasonLine", "%1 is off because the number is an integer: type a decimal, such as %2.",
                        "%1 are off because the number is an integer: type a decimal, such as %2."),
     //: Under the buttons. %1 is an example decimal (0.75).
     translatable("ReasonLine",
                  "All four buttons are off because the number is an integer: type a decimal, such as %1.")},
    {//: Added to a disabled button's tool tip: the number has a fractional part.
     translatable("ToolTip", "(Disabled because the number is not an integer.)"),
     //: Under the buttons. %1 names one to three buttons as a list; the form follows their number.
     translatablePlural("ReasonLine", "%1 is off because the number is not an integer: type a whole number.",
                        "%1 are off because the number is not an integer: type a whole number."),
     //: Under the buttons, when the number has a fractional part.
     translatable("ReasonLine", "All four buttons are off because the number is not an integer: type a whole number.")},
    {//: Added to a disabled button's tool tip: a negative number has no real square root.
     translatable("ToolTip", "(Disabled because the number is negative.)"),
     //: Under the buttons. %1 names one to three buttons as a list; the form follows their number.
     translatablePlural("ReasonLine", "%1 is off because the number is negative: type a whole number of 0 or more.",
                        "%1 are off because the number is negative: type a whole number of 0 or more."),
     //: Under the buttons, when the number is negative.
     translatable("ReasonLine",
                  "All four buttons are off because the number is negative: type a whole number of 0 or more.")},
}};

const Message& purpose(ButtonId button)
{
    return purposes.at(static_cast<std::size_t>(button));
}
const Message& name(ButtonId button)
{
    return names.at(static_cast<std::size_t>(button));
}
const ReasonTexts& textsOf(Reason reason)
{
    return reasonTexts.at(static_cast<std::size_t>(reason));
}

// 999999999 as the locale groups it: 999,999,999, 999.999.999 or
// 99,99,99,999.
std::string grouped(std::string_view digits, const NumberSymbols& symbols)
{
    const std::string separator = UnicodeText::encoded(symbols.groupSeparator);
    std::string text;
    std::size_t groupSize = static_cast<std::size_t>(std::max(symbols.lastGroupSize, 1));
    std::size_t inGroup = 0;
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (inGroup == groupSize) {
            text.insert(0, separator);
            groupSize = static_cast<std::size_t>(std::max(symbols.otherGroupSize, 1));
            inGroup = 0;
        }
        text.insert(text.begin(), digits[i - 1]);
        ++inGroup;
    }
    return text;
}

// The decimal every example shows.
std::string exampleDecimal(const NumberSymbols& symbols)
{
    // Appended, not a literal + string: at -O3, g++ 12 warns of an overlap
    // that cannot happen there.
    std::string decimal = "0";
    decimal += UnicodeText::encoded(symbols.decimalSeparator);
    decimal += "75";
    return decimal;
}

// The numbers a reason's remedy shows, as the locale writes them.
std::vector<std::string> remedyNumbers(const Catalog& catalog, Reason reason, const NumberSymbols& symbols)
{
    switch (reason) {
    case Reason::TooBig: {
        std::string smallest = "-";
        smallest += grouped("2147483647", symbols);
        return {catalog.isolated(smallest), catalog.isolated(grouped("999999999", symbols))};
    }
    case Reason::Integer:
        return {catalog.isolated(exampleDecimal(symbols))};
    case Reason::NotFilled:
    case Reason::NotInteger:
    case Reason::Negative:
        break;
    }
    return {};
}

// The refused text as the reason line quotes it: on one line, and short.
std::string shortened(std::string_view text)
{
    constexpr std::size_t longest = 24;
    std::u32string characters = UnicodeText::decoded(text);
    std::u32string shown;
    for (const char32_t c : characters) {
        const bool blank = UnicodeText::isWhiteSpace(c) || c < 0x20 || c == 0x7F;
        if (blank && (shown.empty() || shown.back() == U' ')) {
            continue;
        }
        shown.push_back(blank ? U' ' : c);
    }
    while (!shown.empty() && shown.back() == U' ') {
        shown.pop_back();
    }
    if (shown.size() > longest) {
        shown.resize(longest - 1);
        shown.push_back(U'…');
    }
    return UnicodeText::encoded(shown);
}

} // namespace

namespace ButtonReasons {

std::string toolTip(const Catalog& catalog, ButtonId button, std::optional<Reason> reason)
{
    const std::string does = catalog.text(purpose(button), 1);
    if (!reason) {
        return does;
    }
    //: A disabled button's tool tip: %1 is what the button does, %2 why it is off, in parentheses.
    constexpr Message disabledToolTip = translatable("ToolTip", "%1 %2");
    return withArguments(catalog.text(disabledToolTip, 1), {does, catalog.text(textsOf(*reason).disabledBecause, 1)});
}

std::string sentence(const Catalog& catalog, const std::array<Button, 4>& buttons, const NumberSymbols& symbols)
{
    std::vector<Reason> reasons;
    for (const Button& button : buttons) {
        if (button.disabledBecause &&
            std::find(reasons.begin(), reasons.end(), *button.disabledBecause) == reasons.end()) {
            reasons.push_back(*button.disabledBecause);
        }
    }
    std::string text;
    for (const Reason reason : reasons) {
        std::vector<std::string> named;
        for (const Button& button : buttons) {
            if (button.disabledBecause == reason) {
                named.push_back(catalog.text(name(button.id), 1));
            }
        }
        std::vector<std::string> arguments = remedyNumbers(catalog, reason, symbols);
        std::string said;
        if (named.size() == buttons.size()) {
            said = withArguments(catalog.text(textsOf(reason).forAll, 1), arguments);
        } else {
            arguments.insert(arguments.begin(), catalog.list(named));
            said = withArguments(catalog.text(textsOf(reason).forSome, static_cast<int>(named.size())), arguments);
        }
        //: Two sentences of the reasons under the buttons, one after the other.
        constexpr Message twoSentences = translatable("ReasonLine", "%1 %2");
        text = text.empty() ? said : withArguments(catalog.text(twoSentences, 1), {text, said});
    }
    return text;
}

std::string placeholder(const Catalog& catalog, const NumberSymbols& symbols)
{
    //: The hint in the empty entry field. %1 is a whole number (72), %2 a decimal (0.75).
    constexpr Message hint = translatable("NumberField", "Type a number, such as %1 or %2");
    return withArguments(catalog.text(hint, 1), {catalog.isolated("72"), catalog.isolated(exampleDecimal(symbols))});
}

std::string refusal(const Catalog& catalog, std::string_view refusedText)
{
    const std::u32string characters = UnicodeText::decoded(refusedText);
    const auto visible = std::find_if_not(characters.begin(), characters.end(), UnicodeText::isInvisible);
    if (visible == characters.end() && !characters.empty()) {
        // Quotation marks around what draws nothing would look empty: the
        // refused characters are named instead.
        if (std::all_of(characters.begin(), characters.end(), UnicodeText::isSpace)) {
            //: Under the buttons after the entry field refused a space (typed, pasted or from an input method).
            constexpr Message spaceRefused = translatable(
                "ReasonLine",
                "A space is not a number: only digits, one decimal separator and a leading minus can be entered.");
            return catalog.text(spaceRefused, 1);
        }
        const auto named = std::find_if_not(characters.begin(), characters.end(), UnicodeText::isSpace);
        //: Under the buttons after the entry field refused a character that draws nothing, such as a zero width
        //: space. %1 is its code point and Unicode name, "U+200B ZERO WIDTH SPACE", which stays as it is.
        constexpr Message invisibleRefused =
            translatable("ReasonLine", "The invisible character %1 is not a number: only digits, one decimal "
                                       "separator and a leading minus can be entered.");
        return withArguments(catalog.text(invisibleRefused, 1), {catalog.isolated(UnicodeText::codePointName(*named))});
    }
    //: Under the buttons after a keystroke or paste the entry field refused. %1 is the refused text, quoted.
    constexpr Message refused = translatable(
        "ReasonLine", "%1 is not a number: only digits, one decimal separator and a leading minus can be entered.");
    return withArguments(catalog.text(refused, 1), {catalog.quoted(catalog.isolated(shortened(refusedText)))});
}

} // namespace ButtonReasons
