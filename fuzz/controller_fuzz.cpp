// Feeds arbitrary bytes as the entry field's text to a Controller on the
// in-memory view, then presses every button the text left enabled. Aborts
// when the buttons do not match the text's class or an answer is not of its
// documented shape and value, when a German locale reads the same text with
// the comma differently, or when the normalisation of pasted text changes a
// number: drops or adds a digit, loses the sign, lets in a character the
// formatter refuses, or changes a text that was already acceptable.

#include "app/controller.h"
#include "app/input_normalisation.h"
#include "app/number_formatter.h"
#include "app/testing/memory_calculator_view.h"
#include "app/text_reading.h"
#include "app/unicode_text.h"
#include "int32/int32_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// Aborting makes libFuzzer count the run as a crash and keep the input. Only the text's byte count
// is printed, because the text may hold any bytes, NULs and invalid UTF-8 among them.
void require(bool condition, const char* what, const std::string& text)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s (text of %zu bytes)\n", what, text.size());
        std::abort();
    }
}

enum class Expected { Empty, TooBig, Integral, NonIntegral };

// Sorts the text into the class that decides which buttons should be on. The comparison is done in
// float, so a fraction that float precision loses counts as integral. For example, "123456789.5"
// reads as integer 123456789 and value 123456792, and static_cast<float>(123456789) is also
// 123456792, so the result is Integral. The integer minimum is what saturation gives for any
// magnitude at or beyond it, so it is classed as TooBig.
Expected expectedClass(const std::string& text, int32_t integer, float value)
{
    if (!TextReading::hasDigit(text)) {
        return Expected::Empty;
    }
    if (integer > 999999999 || integer == std::numeric_limits<int32_t>::min()) {
        return Expected::TooBig;
    }
    return value == static_cast<float>(integer) ? Expected::Integral : Expected::NonIntegral;
}

// The number at the start of a text, read by the C library in the C locale.
std::string numberPrefix(const std::string& text)
{
    // This accepts an optional "-", then digits, then an optional "." and more digits. It takes no
    // leading space and no "+". For example, "-12.5abc" gives "-12.5", "abc" gives "" and "-"
    // gives "-".
    std::size_t end = text.starts_with('-') ? 1 : 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
    }
    return text.substr(0, end);
}

// Checks the field's two readings against the C library reading of the same prefix. A prefix with
// no digit, such as "" or "-", must read as 0 both ways.
void checkReadings(const std::string& text, int32_t integer, float value)
{
    const std::string prefix = numberPrefix(text);
    if (!TextReading::hasDigit(prefix)) {
        require(integer == 0 && value == 0.0F, "a text without a leading number reads 0", text);
        return;
    }
    require(value == std::strtof(prefix.c_str(), nullptr), "float reading is strtof's", text);
    // strtoll stops at the point, so "12.5" gives 12. On overflow it returns a long long bound,
    // and clamping that still lands on the int32 bound. For example, "99999999999" must read as
    // 2147483647.
    const long long whole = std::strtoll(prefix.c_str(), nullptr, 10);
    const long long saturated =
        std::clamp<long long>(whole, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    require(integer == saturated, "integer reading is the saturated whole part", text);
}

// The expected shape is "1, 2, 3, 6 ": numbers joined by ", " and ending in exactly one space.
// After each number, either ", " follows or that number must be followed only by the final
// character. If stoll finds no number it throws, and the uncaught exception also ends the run.
std::vector<long long> parseFactorList(const std::string& answer, const std::string& text)
{
    require(answer.ends_with(' ') && !answer.ends_with(", "), "factor list ends with one space", text);
    std::vector<long long> numbers;
    std::size_t position = 0;
    while (position < answer.size()) {
        std::size_t end = 0;
        numbers.push_back(std::stoll(answer.substr(position), &end));
        position += end;
        if (answer.compare(position, 2, ", ") == 0) {
            position += 2;
        } else {
            require(position + 1 == answer.size(), "factor list separated by \", \"", text);
            ++position;
        }
    }
    return numbers;
}

void checkFactor(const std::string& answer, int32_t integer, const std::string& text)
{
    // The long long keeps llabs from overflowing for the int32 minimum.
    const long long magnitude = std::llabs(static_cast<long long>(integer));
    const std::vector<long long> divisors = parseFactorList(answer, text);
    if (magnitude == 0) {
        require(divisors == std::vector<long long>{0}, "0 lists 0", text);
        return;
    }
    // Divisors are counted in pairs up to the root: each i that divides gives i and magnitude/i,
    // or one divisor when i is the root. For 36, i = 1, 2, 3, 4, 6 gives 2+2+2+2+1 = 9.
    long long count = 0;
    for (long long i = 1; i * i <= magnitude; ++i) {
        if (magnitude % i == 0) {
            count += i * i == magnitude ? 1 : 2;
        }
    }
    require(static_cast<long long>(divisors.size()) == count, "every divisor listed", text);
    // Strictly ascending numbers that all divide, with the counted total, must be exactly the full
    // set of divisors.
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        require(divisors[i] > 0 && magnitude % divisors[i] == 0, "listed numbers divide", text);
        require(i == 0 || divisors[i - 1] < divisors[i], "divisors ascend", text);
    }
}

void checkPrime(const std::string& answer, int32_t integer, const std::string& text)
{
    // Primality is judged on the magnitude, so -7 must answer "Yes", while 0 and 1 answer "No".
    const long long magnitude = std::llabs(static_cast<long long>(integer));
    bool prime = magnitude >= 2;
    for (long long i = 2; prime && i * i <= magnitude; ++i) {
        prime = magnitude % i != 0;
    }
    require(answer == (prime ? "Yes" : "No"), "prime answer", text);
}

// The answer is either a bare coefficient for a perfect square, or "c√r", or "√r" with an implied
// coefficient of 1. Because "√" is several UTF-8 bytes, the radical is read after sign.size()
// bytes. For example, "6√2" passes because 6·6·2 = 72.
void checkSquareRoot(const std::string& answer, int32_t integer, const std::string& text)
{
    const std::string sign = "√";
    const std::size_t signAt = answer.find(sign);
    long long coefficient = 1;
    long long radical = 1;
    if (signAt == std::string::npos) {
        coefficient = std::stoll(answer);
    } else {
        if (signAt > 0) {
            coefficient = std::stoll(answer.substr(0, signAt));
        }
        radical = std::stoll(answer.substr(signAt + sign.size()));
        require(radical > 1, "a shown radical is above 1", text);
        for (long long k = 2; k * k <= radical; ++k) {
            require(radical % (k * k) != 0, "the radical has no square factor", text);
        }
    }
    require(coefficient * coefficient * radical == integer, "c²·r is the number", text);
}

void checkFraction(const std::string& answer, float value, const std::string& text)
{
    if (!Int32::isWithinRange(value)) {
        require(answer == "Impossible", "no fraction beyond the 32-bit range", text);
        return;
    }
    // If stoll consumed the whole answer, answer[end] is the terminating '\0' and the "n/d" check
    // fails.
    std::size_t end = 0;
    const long long numerator = std::stoll(answer, &end);
    require(answer[end] == '/', "n/d", text);
    const long long denominator = std::stoll(answer.substr(end + 1));
    require(denominator != 0, "denominator not 0", text);
    // The tolerance is relative, with an absolute floor of 1e-9 for values near zero. For example,
    // "3/4" for 0.75 has an error of 0.
    const double error = std::fabs(static_cast<double>(numerator) / static_cast<double>(denominator) - value);
    require(error <= 1e-6 * std::fabs(value) + 1e-9, "fraction close to the value", text);
}

} // namespace

const NumberSymbols germanSymbols{.decimalSeparator = U',', .groupSeparator = U'.'};
// India groups the digits before the last three in twos.
const NumberSymbols indianSymbols{
    .decimalSeparator = U'.', .groupSeparator = U',', .lastGroupSize = 3, .otherGroupSize = 2};

// The text with "." and "," exchanged: how a German locale writes it.
std::string withCommaAndPointExchanged(std::string text)
{
    // The swap is done in one pass, so a character that was just swapped is never swapped back.
    // For example, "1.234,5" becomes "1,234.5".
    for (char& c : text) {
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    }
    return text;
}

// The decimal digits of a text, of any script, as ASCII, in order.
std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (const char32_t c : UnicodeText::decoded(text)) {
        if (const auto value = UnicodeText::decimalDigitValue(c)) {
            digits.push_back(static_cast<char>('0' + *value));
        }
    }
    return digits;
}

// "." and "," as typed: ASCII, full-width, and the ideographic full stop
// that Chinese and Japanese input methods type for the full-stop key.
bool isSeparatorForm(char32_t c)
{
    return c == U'.' || c == U',' || c == U'\uFF0E' || c == U'\uFF0C' || c == U'\u3002' || c == U'\uFF61';
}

// The formatter allows floats and uses the given symbols, as the entry field does in that locale.
void checkNormalisation(const std::string& text, const NumberSymbols& symbols)
{
    NumberFormatter formatter;
    formatter.setAllowsFloats(true);
    formatter.setSymbols(symbols);
    const std::optional<std::string> number = InputNormalisation::normalised(text, symbols);
    if (formatter.isAcceptable(text)) {
        require(number == text, "an acceptable text stays as it is", text);
    }
    // Inserting the whole text into an empty field is how a paste arrives.
    const auto outcome = formatter.insertion("", text, "");
    // When normalisation yields nothing usable, the paste must be refused. An empty text is exempt
    // from this.
    if (!number || number->empty() || !formatter.isAcceptable(*number)) {
        require(text.empty() || std::holds_alternative<NumberFormatter::Refusal>(outcome), "a non-number is refused",
                text);
        return;
    }
    // std::get throws if the paste was refused, which also ends the run.
    require(std::get<NumberFormatter::Insertion>(outcome).text == *number, "a number goes in as normalised", text);
    require(digitsOf(*number) == digitsOf(text), "normalisation keeps every digit, in order", text);
    const std::u32string characters = UnicodeText::decoded(text);
    const auto first = std::find_if_not(characters.begin(), characters.end(), UnicodeText::isWhiteSpace);
    // The first non-space character counts as a sign unless it is a digit of any script, a
    // separator form, the locale's decimal separator or a plus (ASCII or full-width). So "+5" must
    // not normalise to a text starting with "-".
    const bool signedText = first != characters.end() && !UnicodeText::decimalDigitValue(*first) &&
                            !isSeparatorForm(*first) && *first != symbols.decimalSeparator && *first != U'+' &&
                            *first != U'\uFF0B';
    require(number->starts_with('-') == signedText, "normalisation keeps the sign", text);
}

// This is libFuzzer's entry point. The return value of 0 only accepts the input; a failed check
// aborts instead.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    MemoryCalculator calculator;
    calculator.type(text);
    const MemoryCalculatorView& view = calculator.view;
    Controller& controller = calculator.controller;
    const int32_t integer = view.inputField.intValue();
    const float value = view.inputField.floatValue();
    checkReadings(text, integer, value);

    const Expected expected = expectedClass(text, integer, value);
    const bool integral = expected == Expected::Integral;
    // Empty and TooBig texts turn all four buttons off. Square root also needs a non-negative
    // integer.
    require(view.factorButton.isEnabled() == integral, "factor button", text);
    require(view.primeButton.isEnabled() == integral, "prime button", text);
    require(view.squareRootButton.isEnabled() == (integral && integer >= 0), "square root button", text);
    require(view.asFractionButton.isEnabled() == (expected == Expected::NonIntegral), "fraction button", text);
    for (const MemoryPushButton* button :
         {&view.factorButton, &view.squareRootButton, &view.primeButton, &view.asFractionButton}) {
        // The tool tip must contain "(Disabled because" exactly when its button is off.
        const bool explained = button->toolTip().find("(Disabled because") != std::string::npos;
        require(explained != button->isEnabled(), "tool tip explains exactly the disabled buttons", text);
    }
    // Some button is always off, and the reason line says why.
    require(!view.reasonView.string().empty(), "the reason line explains", text);
    // The accessible description must repeat the reason line word for word.
    require(view.inputField.accessibleDescription() == view.reasonView.string(), "the description is the reason", text);

    // The same number written the German way reads and classes the same.
    MemoryCalculator german(germanSymbols);
    german.type(withCommaAndPointExchanged(text));
    require(german.view.inputField.intValue() == integer, "German integer reading", text);
    const float germanValue = german.view.inputField.floatValue();
    // NaN never equals itself, so two NaN readings count as a match.
    require(germanValue == value || (std::isnan(germanValue) && std::isnan(value)), "German float reading", text);
    require(german.view.asFractionButton.isEnabled() == view.asFractionButton.isEnabled() &&
                german.view.factorButton.isEnabled() == view.factorButton.isEnabled(),
            "German buttons", text);

    // The text is checked under three symbol sets: the default, the German one and the Indian one
    // with its grouping.
    checkNormalisation(text, NumberSymbols{});
    checkNormalisation(text, germanSymbols);
    checkNormalisation(text, indianSymbols);

    // Each enabled button is pressed in turn on the same view, and each check reads the result
    // view right after its own press.
    if (view.factorButton.isEnabled()) {
        controller.factor();
        checkFactor(view.resultView.string(), integer, text);
    }
    if (view.primeButton.isEnabled()) {
        controller.prime();
        checkPrime(view.resultView.string(), integer, text);
    }
    if (view.squareRootButton.isEnabled()) {
        controller.squareRoot();
        checkSquareRoot(view.resultView.string(), integer, text);
    }
    if (view.asFractionButton.isEnabled()) {
        controller.asFraction();
        checkFraction(view.resultView.string(), value, text);
    }
    return 0;
}
