#pragma once

// Why a button is off, in words, in the catalog's language: a disabled
// button's tool tip, and the reason line under the buttons, which says for
// every disabled button why it is off and what would turn it on, or why the
// last keystroke or paste was refused. Every sentence is one template of the
// catalog; nothing is glued from pieces. It decides nothing about which
// buttons are off; see Controller.

#include "app/catalog.h"
#include "app/number_symbols.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ButtonReasons {

enum class Reason { NotFilled, TooBig, Integer, NotInteger, Negative };

enum class ButtonId { Factor, SquareRoot, Prime, AsFraction };

struct Button {
    ButtonId id;
    // None while the button is on.
    std::optional<Reason> disabledBecause;
};

// "Factor number." for an enabled button; for a disabled one with why
// after it: "Factor number. (Disabled because the number is too big.)".
std::string toolTip(const Catalog& catalog, ButtonId button, std::optional<Reason> disabledBecause);

// One sentence for each reason that turns buttons off, in the order of the
// first button it turns off, naming the buttons and what would turn them
// on; the limits and the example are written as the locale writes numbers.
// Empty when every button is on.
std::string sentence(const Catalog& catalog, const std::array<Button, 4>& buttons, const NumberSymbols& symbols);

// The hint the empty entry field shows, with the decimal written as the
// locale writes it.
std::string placeholder(const Catalog& catalog, const NumberSymbols& symbols);

// For text the entry field refused, quoted and shortened to a glance.
std::string refusal(const Catalog& catalog, std::string_view refusedText);

} // namespace ButtonReasons
