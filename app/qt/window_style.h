#pragma once

// The window in the desktop's style: the colours of the core's Appearance
// as a Qt palette (the one place where colours reach Qt), and a style over
// Qt's Fusion that draws frames, buttons and the keyboard focus from that
// palette, thicker in high contrast, with disabled buttons told apart from
// enabled ones by their outline, not by colour alone. It also scales the
// window's text where Qt does not. Which style the desktop asks for is the
// core's to say.

#include "app/appearance.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QProxyStyle>

class PortalSettings;
class QApplication;

// The colours as Qt's palette roles, in every colour group.
QPalette paletteFor(const Appearance::Colours& colours);

class WindowStyle : public QProxyStyle {
public:
    // Over the given style, which it takes.
    explicit WindowStyle(QStyle* fusion);

    // The style to draw in, and its colours: a button's fill in each state,
    // which the palette has no role for.
    void setAppearance(Appearance::Style style);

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
    const Appearance::Colours* _colours = &Appearance::colours({});
};

// Dresses the application in the style the desktop's settings ask for, now
// and whenever they change. Where a desktop theme gives Qt a style of its
// own (Breeze on Plasma, say), that style and its colours follow the
// desktop already, and this leaves them alone.
class WindowAppearance {
public:
    explicit WindowAppearance(QApplication& application);

    void apply(const Appearance::DesktopSettings& settings);
    // Applies the portal's settings, with Qt's own preferences over them,
    // now and whenever either changes, for as long as the settings live.
    void follow(const PortalSettings& settings);

    // Whether Qt's Fusion was the style, so that this dresses the window.
    bool dresses() const { return _style != nullptr; }

private:
    // Owned by the application.
    WindowStyle* _style = nullptr;
    // The application's font as Qt chose it, before any scaling.
    QFont _font;
    // Qt takes the desktop's text size from X11's Xft/DPI itself, and on
    // Wayland from nowhere.
    bool _scalesText = false;
};
