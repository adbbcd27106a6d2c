#include "app/appearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <variant>

namespace {

using namespace Appearance;

constexpr Style lightStyle{ColorScheme::Light, Contrast::Normal};
constexpr Style darkStyle{ColorScheme::Dark, Contrast::Normal};
constexpr Style highContrastLight{ColorScheme::Light, Contrast::High};
constexpr Style highContrastDark{ColorScheme::Dark, Contrast::High};

// The portal's settings, by group and key, with a value of any type.
struct Setting {
    const char* group;
    const char* key;
    SettingValue value;
};

Setting colorScheme(SettingValue value)
{
    return {"org.freedesktop.appearance", "color-scheme", value};
}
Setting contrast(SettingValue value)
{
    return {"org.freedesktop.appearance", "contrast", value};
}
Setting gnomeHighContrast(SettingValue value)
{
    return {"org.gnome.desktop.a11y.interface", "high-contrast", value};
}
Setting textScalingFactor(SettingValue value)
{
    return {"org.gnome.desktop.interface", "text-scaling-factor", value};
}

// The preferences once the portal has sent these settings, in order, and
// the toolkit has told what it tells.
Preferences preferencesFrom(std::initializer_list<Setting> settings, std::optional<ColorScheme> toolkitScheme = {},
                            std::optional<Contrast> toolkitContrast = {})
{
    Preferences preferences;
    for (const Setting& setting : settings) {
        takePortalSetting(preferences, setting.group, setting.key, setting.value);
    }
    preferences.toolkitScheme = toolkitScheme;
    preferences.toolkitContrast = toolkitContrast;
    return preferences;
}

TEST(Appearance, FollowsTheDesktopsPreferences)
{
    struct Row {
        const char* name;
        Preferences preferences;
        Style style;
    };
    const Row rows[] = {
        {"nothing said", {}, lightStyle},
        {"no preference", preferencesFrom({colorScheme(0U)}), lightStyle},
        {"dark", preferencesFrom({colorScheme(1U)}), darkStyle},
        {"light", preferencesFrom({colorScheme(2U)}), lightStyle},
        {"a preference not known", preferencesFrom({colorScheme(7U)}), lightStyle},
        {"high contrast", preferencesFrom({contrast(1U)}), highContrastLight},
        {"dark and high contrast", preferencesFrom({colorScheme(1U), contrast(1U)}), highContrastDark},
        {"a contrast not known", preferencesFrom({contrast(2U)}), lightStyle},
        // Where the portal has no contrast, GNOME's own switch stands.
        {"GNOME's high contrast", preferencesFrom({colorScheme(1U), gnomeHighContrast(true)}), highContrastDark},
        {"GNOME's high contrast off", preferencesFrom({gnomeHighContrast(false)}), lightStyle},
        // Where it has one, that one, whatever its value.
        {"contrast over GNOME's", preferencesFrom({contrast(0U), gnomeHighContrast(true)}), lightStyle},
        {"a contrast not known over GNOME's", preferencesFrom({contrast(2U), gnomeHighContrast(true)}), lightStyle},
        // A value of a type that does not fit is as if unsaid, and takes
        // back what the setting said before.
        {"a scheme that is no number", preferencesFrom({colorScheme(true)}), lightStyle},
        {"dark taken back", preferencesFrom({colorScheme(1U), colorScheme(1.0)}), lightStyle},
        {"a contrast that is no number", preferencesFrom({contrast(true), gnomeHighContrast(true)}), highContrastLight},
        {"GNOME's switch as a number", preferencesFrom({gnomeHighContrast(1U)}), lightStyle},
        {"a type that fits none", preferencesFrom({colorScheme(OtherType{})}), lightStyle},
        // Settings the window does not follow change nothing.
        {"another key", preferencesFrom({{"org.freedesktop.appearance", "accent-color", 1U}}), lightStyle},
        {"another group", preferencesFrom({{"org.example", "color-scheme", 1U}}), lightStyle},
        // The toolkit's light or dark over the portal's; where it cannot
        // tell, the portal's.
        {"the toolkit's dark", preferencesFrom({colorScheme(2U)}, ColorScheme::Dark), darkStyle},
        {"the toolkit's light", preferencesFrom({colorScheme(1U)}, ColorScheme::Light), lightStyle},
        {"the toolkit cannot tell", preferencesFrom({colorScheme(1U)}), darkStyle},
        // Its high contrast over the portal's; its "no preference" may mean
        // it cannot tell, so the portal's high contrast stands.
        {"the toolkit's high contrast", preferencesFrom({contrast(0U)}, ColorScheme::Dark, Contrast::High),
         highContrastDark},
        {"the toolkit without preference", preferencesFrom({contrast(1U)}, std::nullopt, Contrast::Normal),
         highContrastLight},
        {"GNOME's switch beside the toolkit",
         preferencesFrom({gnomeHighContrast(true)}, std::nullopt, Contrast::Normal), highContrastLight},
    };
    for (const Row& row : rows) {
        const Look look = lookFor(row.preferences);
        EXPECT_EQ(look.style, row.style) << row.name;
        // The colours are the style's.
        EXPECT_EQ(look.colours, &colours(row.style)) << row.name;
    }
}

TEST(Appearance, TakesOnlyTheSettingsItFollowsAndSaysWhenOneChanged)
{
    Preferences preferences;
    EXPECT_TRUE(takePortalSetting(preferences, "org.freedesktop.appearance", "color-scheme", 1U));
    // The same again changes nothing, and so does a setting not followed.
    EXPECT_FALSE(takePortalSetting(preferences, "org.freedesktop.appearance", "color-scheme", 1U));
    EXPECT_FALSE(takePortalSetting(preferences, "org.freedesktop.appearance", "accent-color", 1U));
    EXPECT_FALSE(takePortalSetting(preferences, "org.gnome.desktop.interface", "color-scheme", 1U));
    // A value that does not fit takes back what was said.
    EXPECT_TRUE(takePortalSetting(preferences, "org.freedesktop.appearance", "color-scheme", true));
    EXPECT_EQ(preferences, Preferences{});
}

TEST(Appearance, ScalesTextAsTheDesktopAsksWithinWhatDesktopsOffer)
{
    struct Row {
        SettingValue factor;
        double scale;
    };
    const Row rows[] = {
        {OtherType{}, 1.0},
        {1.25, 1.25},
        {2.0, 2.0},
        {0.5, 0.5},
        {0.1, 0.5},
        {40.0, 3.0},
        {0.0, 1.0},
        {-2.0, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 1.0},
        {std::numeric_limits<double>::infinity(), 1.0},
        // A whole number is not GNOME's type for it.
        {2U, 1.0},
    };
    for (const Row& row : rows) {
        const Look look = lookFor(preferencesFrom({textScalingFactor(row.factor)}));
        EXPECT_EQ(look.textScale, row.scale)
            << (std::holds_alternative<double>(row.factor) ? std::get<double>(row.factor) : -1.0);
    }
}

TEST(Appearance, MeasuresContrastAsWcagDoes)
{
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(white, white), 1.0);
    // The grey that just fails text on white, and the one that passes.
    EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77}, white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio({0x76, 0x76, 0x76}, white), 4.54, 0.01);
    EXPECT_NEAR(contrastRatio({0xff, 0x00, 0x00}, white), 4.0, 0.01);
}

// Every text against what it stands on, and every frame and focus mark
// against what surrounds it, in every style.
TEST(Appearance, EveryStyleKeepsItsContrast)
{
    struct Pair {
        const char* name;
        Rgb Colours::*foreground;
        Rgb Colours::*background;
        // What normal and high contrast ask.
        double normal;
        double high;
    };
    const Pair pairs[] = {
        {"label", &Colours::windowForeground, &Colours::windowBackground, 4.5, 7.0},
        {"field text", &Colours::viewForeground, &Colours::viewBackground, 4.5, 7.0},
        {"placeholder", &Colours::placeholder, &Colours::viewBackground, 4.5, 7.0},
        {"caption", &Colours::buttonForeground, &Colours::buttonBackground, 4.5, 7.0},
        {"caption under the pointer", &Colours::buttonForeground, &Colours::buttonHoverBackground, 4.5, 7.0},
        {"caption held down", &Colours::buttonPressedForeground, &Colours::buttonPressedBackground, 4.5, 7.0},
        // A button held down is seen to be.
        {"held down against at rest", &Colours::buttonPressedBackground, &Colours::buttonBackground, 1.3, 3.0},
        {"disabled caption on a button", &Colours::disabledForeground, &Colours::buttonBackground, 4.5, 4.5},
        {"disabled caption on the window", &Colours::disabledForeground, &Colours::windowBackground, 4.5, 4.5},
        {"selected text", &Colours::accentForeground, &Colours::accentBackground, 4.5, 7.0},
        {"tool tip", &Colours::toolTipForeground, &Colours::toolTipBackground, 4.5, 7.0},
        {"focus on the window", &Colours::accentBackground, &Colours::windowBackground, 3.0, 3.0},
        {"focus on a button", &Colours::accentBackground, &Colours::buttonBackground, 3.0, 3.0},
        {"focus on a button under the pointer", &Colours::accentBackground, &Colours::buttonHoverBackground, 3.0, 3.0},
        {"focus on a button held down", &Colours::buttonPressedFocus, &Colours::buttonPressedBackground, 3.0, 3.0},
        {"focus in the field", &Colours::accentBackground, &Colours::viewBackground, 3.0, 3.0},
        {"frame on the window", &Colours::border, &Colours::windowBackground, 3.0, 3.0},
        {"frame around the field", &Colours::border, &Colours::viewBackground, 3.0, 3.0},
    };
    for (const Style style : {lightStyle, darkStyle, highContrastLight, highContrastDark}) {
        const Colours& palette = colours(style);
        for (const Pair& pair : pairs) {
            const double minimum = style.contrast == Contrast::High ? pair.high : pair.normal;
            EXPECT_GE(contrastRatio(palette.*pair.foreground, palette.*pair.background), minimum)
                << pair.name << " in " << (style.scheme == ColorScheme::Dark ? "dark" : "light")
                << (style.contrast == Contrast::High ? ", high contrast" : "");
        }
    }
    // Dark is dark and light is light.
    EXPECT_LT(contrastRatio(colours(darkStyle).windowBackground, {0, 0, 0}), 2.0);
    EXPECT_LT(contrastRatio(colours(highContrastDark).viewBackground, {0, 0, 0}), 2.0);
    EXPECT_LT(contrastRatio(colours(lightStyle).windowBackground, {255, 255, 255}), 2.0);
}

} // namespace
