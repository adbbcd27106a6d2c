#pragma once

// How the window looks on the user's desktop: which of its four styles
// (light or dark, each in normal or high contrast) the desktop's settings
// ask for, how much larger its text should be, and the colours of each
// style, every text among them legible against what it stands on. It reads
// no setting itself and draws nothing; the shell passes the settings in and
// paints with the colours.

#include <cstdint>
#include <optional>

namespace Appearance {

enum class ColorScheme { Light, Dark };
enum class Contrast { Normal, High };

struct Style {
    ColorScheme scheme = ColorScheme::Light;
    Contrast contrast = Contrast::Normal;

    friend bool operator==(const Style&, const Style&) = default;
};

// What the desktop said, each value as it came and absent where the desktop
// did not say it (or said it in a type that does not fit).
struct DesktopSettings {
    // The XDG appearance preference: 0 none, 1 dark, 2 light.
    std::optional<uint32_t> colorScheme = std::nullopt;
    // The XDG contrast preference: 0 none, 1 high. Older desktops lack it.
    std::optional<uint32_t> contrast = std::nullopt;
    // GNOME's own high-contrast switch, which stands where contrast is
    // absent.
    std::optional<bool> gnomeHighContrast = std::nullopt;
    // GNOME's Large Text: a factor for every font, 1.25 when on.
    std::optional<double> textScalingFactor = std::nullopt;
    // What the toolkit itself tells of the desktop (Qt from 6.10, on every
    // desktop it knows), absent where it cannot tell. Its light or dark
    // stands over the portal's preference, and its high contrast over the
    // portal's contrast; where it says no preference, which it also says
    // when it cannot tell, the portal's contrast stands.
    std::optional<ColorScheme> toolkitColorScheme = std::nullopt;
    std::optional<Contrast> toolkitContrast = std::nullopt;

    friend bool operator==(const DesktopSettings&, const DesktopSettings&) = default;
};

// Light where the desktop states no preference or one not known.
Style styleFor(const DesktopSettings& settings);

// The factor to scale the window's fonts by: 1 unless the desktop sets one,
// kept within what desktops offer (0.5 to 3); a value that is no number is
// none.
double textScale(const DesktopSettings& settings);

// A colour as the screen shows it, in sRGB.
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

} // namespace Appearance
