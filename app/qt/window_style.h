#pragma once

// The window in the look the core gives it: its colours as a Qt palette
// (the one place where colours reach Qt), and a style over Qt's Fusion that
// draws frames, buttons and the keyboard focus from them, thicker in high
// contrast, with disabled buttons told apart from enabled ones by their
// outline, not by colour alone. It also scales the window's text where Qt
// does not. It paints what it is given: what the desktop asks for is
// DesktopPreferences' to read and the core's to decide.

#include "app/appearance.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QProxyStyle>

#include <optional>

class DesktopPreferences;
class QApplication;

// The colours as Qt's palette roles, in every colour group.
QPalette paletteFor(const Appearance::Colours& colours);

class WindowStyle : public QProxyStyle {
public:
    // Over the given style, which it takes.
    explicit WindowStyle(QStyle* fusion);

    // The look to draw in: its contrast, and its colours for a button's fill
    // in each state, which the palette has no role for.
    void setLook(const Appearance::Look& look);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    // A button held down shows its caption in the colour its fill asks.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    // A button is at least 24 x 24 pixels, the smallest target WCAG allows.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;

private:
    int lineWidth() const { return _contrast == Appearance::Contrast::High ? 2 : 1; }
    void drawButtonPanel(const QStyleOption* option, QPainter* painter) const;
    void drawFieldFrame(const QStyleOption* option, QPainter* painter, bool focused) const;

    Appearance::Contrast _contrast = Appearance::Contrast::Normal;
    const Appearance::Colours* _colours = Appearance::lookFor({}).colours;
};

// Dresses the application in the style the desktop's settings ask for, now
// and whenever they change. Where a desktop theme gives Qt a style of its
// own (Breeze on Plasma, say), that style and its colours follow the
// desktop already, and this leaves them alone.
class WindowAppearance {
public:
    explicit WindowAppearance(QApplication& application);

    // Dresses the application in the look: its palette, its style and its
    // text size.
    void apply(const Appearance::Look& look);
    // Applies the look the core makes of the preferences, now and whenever
    // they change, for as long as they live.
    void follow(const DesktopPreferences& preferences);

    // Whether Qt's Fusion was the style, so that this dresses the window.
    bool dresses() const { return _style != nullptr; }

private:
    // Owned by the application.
    WindowStyle* _style = nullptr;
    // The look last applied; none before the first.
    std::optional<Appearance::Look> _applied;
    // The application's font as Qt chose it, before any scaling.
    QFont _font;
    // Qt takes the desktop's text size from X11's Xft/DPI itself, and on
    // Wayland from nowhere.
    bool _scalesText = false;
};
