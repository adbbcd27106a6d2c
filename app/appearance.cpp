// The four styles' colours and the rules that pick a style and a text size; the shell paints them.

#include "app/appearance.h"

#include <algorithm>
#include <cmath>

namespace {

using Appearance::Colours;
using Appearance::Rgb;

// Splits 0xRRGGBB into its three bytes; each cast keeps the low eight bits of its shift, so
// 0x1c64c8 gives red 0x1c, green 0x64, blue 0xc8, and any bits above the 24th are dropped.
constexpr Rgb hex(uint32_t value)
{
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

// After GNOME's named colours: its window and view backgrounds, foregrounds
// a little softer than black or white, and its blue accent, made darker in
// light and lighter in dark so that the focus indicator stands out from the
// buttons it surrounds. Greys that GNOME draws half transparent are solid
// here, dark enough to read.
constexpr Colours light{
    .windowBackground = hex(0xfafafa),
    .windowForeground = hex(0x1f1f1f),
    .viewBackground = hex(0xffffff),
    .viewForeground = hex(0x1f1f1f),
    .placeholder = hex(0x666666),
    .buttonBackground = hex(0xe6e6e6),
    .buttonForeground = hex(0x1f1f1f),
    .buttonHoverBackground = hex(0xd6d6d6),
    .buttonPressedBackground = hex(0xc0c0c0),
    .buttonPressedForeground = hex(0x1f1f1f),
    .buttonPressedFocus = hex(0x1c64c8),
    .disabledForeground = hex(0x595959),
    .accentBackground = hex(0x1c64c8),
    .accentForeground = hex(0xffffff),
    .border = hex(0x8a8a8a),
    .toolTipBackground = hex(0x2e2e2e),
    .toolTipForeground = hex(0xffffff),
};

// The dark counterpart, field for field: the accent is light, so the text on it is black, and tool
// tips invert to a light fill with dark text.
constexpr Colours dark{
    .windowBackground = hex(0x242424),
    .windowForeground = hex(0xffffff),
    .viewBackground = hex(0x1e1e1e),
    .viewForeground = hex(0xffffff),
    .placeholder = hex(0xa3a3a3),
    .buttonBackground = hex(0x3a3a3a),
    .buttonForeground = hex(0xffffff),
    .buttonHoverBackground = hex(0x474747),
    .buttonPressedBackground = hex(0x525252),
    .buttonPressedForeground = hex(0xffffff),
    .buttonPressedFocus = hex(0x78aeed),
    .disabledForeground = hex(0xb0b0b0),
    .accentBackground = hex(0x78aeed),
    .accentForeground = hex(0x000000),
    .border = hex(0x8c8c8c),
    .toolTipBackground = hex(0xf0f0f0),
    .toolTipForeground = hex(0x1f1f1f),
};

// Black and white, frames in the foreground's colour; a button held down
// is inverted.
constexpr Colours highContrastLight{
    .windowBackground = hex(0xffffff),
    .windowForeground = hex(0x000000),
    .viewBackground = hex(0xffffff),
    .viewForeground = hex(0x000000),
    .placeholder = hex(0x4d4d4d),
    .buttonBackground = hex(0xffffff),
    .buttonForeground = hex(0x000000),
    .buttonHoverBackground = hex(0xd9d9d9),
    .buttonPressedBackground = hex(0x000000),
    .buttonPressedForeground = hex(0xffffff),
    .buttonPressedFocus = hex(0xffffff),
    .disabledForeground = hex(0x5c5c5c),
    .accentBackground = hex(0x0b4fa0),
    .accentForeground = hex(0xffffff),
    .border = hex(0x000000),
    .toolTipBackground = hex(0x000000),
    .toolTipForeground = hex(0xffffff),
};

// High-contrast light inverted: white on black, white frames, and a pressed button turned to a
// white fill with a black caption and a black focus ring.
constexpr Colours highContrastDark{
    .windowBackground = hex(0x000000),
    .windowForeground = hex(0xffffff),
    .viewBackground = hex(0x000000),
    .viewForeground = hex(0xffffff),
    .placeholder = hex(0xc4c4c4),
    .buttonBackground = hex(0x000000),
    .buttonForeground = hex(0xffffff),
    .buttonHoverBackground = hex(0x3d3d3d),
    .buttonPressedBackground = hex(0xffffff),
    .buttonPressedForeground = hex(0x000000),
    .buttonPressedFocus = hex(0x000000),
    .disabledForeground = hex(0xa8a8a8),
    .accentBackground = hex(0x8cc0ff),
    .accentForeground = hex(0x000000),
    .border = hex(0xffffff),
    .toolTipBackground = hex(0xffffff),
    .toolTipForeground = hex(0x000000),
};

// Turns an 8-bit sRGB channel into linear light, with the straight segment below 0.04045 and the
// 2.4 power curve above it, so 0 gives 0 and 255 gives 1.
double linear(uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by the eye's sensitivity; the weights add to 1, so white is 1 and
// black 0.
double relativeLuminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

Appearance::Style styleFor(const Appearance::Preferences& preferences)
{
    using Appearance::ColorScheme;
    using Appearance::Contrast;
    Appearance::Style style;
    // The toolkit's scheme stands over the portal's; with neither, light.
    style.scheme = preferences.toolkitScheme.value_or(preferences.portalScheme.value_or(ColorScheme::Light));
    // Once the portal sends a contrast, it hides GNOME's switch even when it says normal. The
    // toolkit can only raise contrast: portal normal with GNOME high gives high only if the
    // toolkit says high, and portal high with toolkit normal stays high.
    const Contrast portal = preferences.portalContrast.value_or(preferences.gnomeContrast.value_or(Contrast::Normal));
    if (portal == Contrast::High || preferences.toolkitContrast == Contrast::High) {
        style.contrast = Contrast::High;
    }
    return style;
}

double textScale(const Appearance::Preferences& preferences)
{
    // Absent, NaN, infinite, zero or negative gives 1; anything else is clamped, so 1.25 stays, 4
    // becomes 3 and 0.2 becomes 0.5.
    const double factor = preferences.textScalingFactor.value_or(1.0);
    if (!std::isfinite(factor) || factor <= 0.0) {
        return 1.0;
    }
    return std::clamp(factor, 0.5, 3.0);
}

// The held value only when the variant holds exactly that type, with no conversion: a bool where a
// uint32_t is looked for gives nothing.
template <typename Value>
std::optional<Value> ofType(const Appearance::SettingValue& value)
{
    if (const auto* typed = std::get_if<Value>(&value)) {
        return *typed;
    }
    return std::nullopt;
}

} // namespace

namespace Appearance {

bool takePortalSetting(Preferences& preferences, std::string_view group, std::string_view key,
                       const SettingValue& value)
{
    // Kept to compare after the update, so a value sent again while already held returns false.
    const Preferences before = preferences;
    if (group == appearanceGroup && key == "color-scheme") {
        const std::optional<uint32_t> code = ofType<uint32_t>(value);
        // 1 is dark and 2 light; 0, any other code or another type clears it, which leaves the
        // scheme to the toolkit or to light.
        preferences.portalScheme = code == 1U   ? std::optional(ColorScheme::Dark)
                                   : code == 2U ? std::optional(ColorScheme::Light)
                                                : std::nullopt;
    } else if (group == appearanceGroup && key == "contrast") {
        const std::optional<uint32_t> code = ofType<uint32_t>(value);
        // Only 1 is high and any other uint32_t is normal; another type clears it, so GNOME's
        // switch decides again.
        preferences.portalContrast =
            code ? std::optional(*code == 1U ? Contrast::High : Contrast::Normal) : std::nullopt;
    } else if (group == gnomeAccessibilityGroup && key == "high-contrast") {
        const std::optional<bool> on = ofType<bool>(value);
        preferences.gnomeContrast = on ? std::optional(*on ? Contrast::High : Contrast::Normal) : std::nullopt;
    } else if (group == gnomeInterfaceGroup && key == textScalingFactorKey) {
        // Stored unchecked; textScale rejects or clamps it when the look is made.
        preferences.textScalingFactor = ofType<double>(value);
    } else {
        // A setting not followed leaves the preferences untouched.
        return false;
    }
    return preferences != before;
}

Look lookFor(const Preferences& preferences)
{
    const Style style = styleFor(preferences);
    // The pointer is to one of the four constant tables, which outlive every Look, so two looks of
    // the same style compare equal.
    return {style, &colours(style), textScale(preferences)};
}

double contrastRatio(Rgb first, Rgb second)
{
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    // The order of the arguments does not matter: black and white give (1 + 0.05) / (0 + 0.05) =
    // 21, and a colour with itself gives 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

const Colours& colours(Style style)
{
    if (style.contrast == Contrast::High) {
        return style.scheme == ColorScheme::Dark ? highContrastDark : highContrastLight;
    }
    return style.scheme == ColorScheme::Dark ? dark : light;
}

} // namespace Appearance
