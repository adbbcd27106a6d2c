#pragma once

// How the window looks on the user's desktop: the desktop's preferences,
// typed from the settings it sends, and from them, in one call, which of the
// window's four styles (light or dark, each in normal or high contrast) it
// wears, with that style's colours, every text legible against what it
// stands on, and how much larger its text is. It reads no setting itself and
// draws nothing; the shell passes the settings in and paints with the look.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace Appearance {

enum class ColorScheme { Light, Dark };
enum class Contrast { Normal, High };

struct Style {
    ColorScheme scheme = ColorScheme::Light;
    Contrast contrast = Contrast::Normal;

    friend bool operator==(const Style&, const Style&) = default;
};

// A setting's value as the desktop's settings portal sends it: one of the
// D-Bus types the appearance settings come in, or another, which fits
// none of them.
struct OtherType {
    friend bool operator==(const OtherType&, const OtherType&) = default;
};
using SettingValue = std::variant<OtherType, uint32_t, bool, double>;

// What the desktop prefers, each as the window understands it, and absent
// where the desktop did not say it or said it in a type that does not fit.
struct Preferences {
    // The XDG appearance preference; absent also for "no preference" and
    // for a value not known.
    std::optional<ColorScheme> portalScheme = std::nullopt;
    // The XDG contrast preference: high, or normal for any other value.
    // Where the portal has one, it stands over GNOME's own switch; older
    // desktops lack it.
    std::optional<Contrast> portalContrast = std::nullopt;
    // GNOME's own high-contrast switch.
    std::optional<Contrast> gnomeContrast = std::nullopt;
    // GNOME's Large Text: a factor for every font, 1.25 when on.
    std::optional<double> textScalingFactor = std::nullopt;
    // What the toolkit itself tells of the desktop (Qt from 6.10, on every
    // desktop it knows), absent where it cannot tell. Its light or dark
    // stands over the portal's, and its high contrast over the portal's
    // contrast; where it says no preference, which it also says when it
    // cannot tell, the portal's contrast stands.
    std::optional<ColorScheme> toolkitScheme = std::nullopt;
    std::optional<Contrast> toolkitContrast = std::nullopt;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The portal's setting groups the window follows: the XDG appearance
// settings, GNOME's accessibility switches and GNOME's interface settings.
inline constexpr std::string_view appearanceGroup = "org.freedesktop.appearance";
inline constexpr std::string_view gnomeAccessibilityGroup = "org.gnome.desktop.a11y.interface";
inline constexpr std::string_view gnomeInterfaceGroup = "org.gnome.desktop.interface";
inline constexpr std::string_view textScalingFactorKey = "text-scaling-factor";

// What the window asks the portal for as it opens: whole the groups that
// hold little besides what it follows, and alone the one setting it follows
// of GNOME's interface settings, which hold some forty more that would
// travel and be read for nothing.
inline constexpr std::array<std::string_view, 2> portalGroups = {appearanceGroup, gnomeAccessibilityGroup};
struct PortalKey {
    std::string_view group;
    std::string_view key;
};
inline constexpr std::array<PortalKey, 1> portalKeys = {{{gnomeInterfaceGroup, textScalingFactorKey}}};

// Takes one setting the portal sends (its group, key and value) into the
// preferences, typed as above; says whether it changed them. A setting the
// window does not follow changes nothing.
bool takePortalSetting(Preferences& preferences, std::string_view group, std::string_view key,
                       const SettingValue& value);

// A colour as the screen shows it, in sRGB.// A colour as the screen shows it, in sRGB.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// WCAG's contrast ratio, from 1 (the same) to 21 (black on white).
double contrastRatio(Rgb first, Rgb second);

// The colours of one style, named for where they stand. Each foreground
// has at least the contrast against its background that WCAG asks of text
// (4.5:1, and 7:1 in high contrast; disabled captions 4.5:1 in every
// style); borders and the accent, which marks the keyboard focus, at least
// 3:1 against the backgrounds they touch. A button's every state has its
// fill here: the painter derives none.
struct Colours {
    // The window, and labels on it.
    Rgb windowBackground;
    Rgb windowForeground;
    // The entry field and the result area.
    Rgb viewBackground;
    Rgb viewForeground;
    // The hint an empty field or area shows.
    Rgb placeholder;
    Rgb buttonBackground;
    Rgb buttonForeground;
    // A button under the pointer; its caption stays buttonForeground.
    Rgb buttonHoverBackground;
    // A button held down (or checked), and its caption: set apart from a
    // button at rest by 1.3:1, and in high contrast inverted, as
    // high-contrast themes show it.
    Rgb buttonPressedBackground;
    Rgb buttonPressedForeground;
    // The focus ring on a button held down, where the accent would not
    // stand out from its fill.
    Rgb buttonPressedFocus;
    // A disabled button's caption, on the window or a button's background.
    Rgb disabledForeground;
    // Selected text's background and the focus indicator; text on it.
    Rgb accentBackground;
    Rgb accentForeground;
    // The frames of the field, the area and the buttons.
    Rgb border;
    Rgb toolTipBackground;
    Rgb toolTipForeground;
};

const Colours& colours(Style style);

// How the window looks for the desktop's preferences, all of it decided
// here: its style (light where the desktop states no preference or one not
// known), that style's colours, and the factor to scale its fonts by (1
// unless the desktop sets one, kept within what desktops offer, 0.5 to 3; a
// value that is no number is none).
struct Look {
    Style style;
    const Colours* colours = nullptr;
    double textScale = 1.0;

    friend bool operator==(const Look&, const Look&) = default;
};

Look lookFor(const Preferences& preferences);

} // namespace Appearance
