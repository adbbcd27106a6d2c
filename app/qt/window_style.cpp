// The core's colours as a Qt palette and a style over Fusion that paints with them; which style is the core's.

#include "app/qt/window_style.h"

#include "app/qt/desktop_preferences.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTransform>

#include <cmath>
#include <functional>

namespace {

QColor toQColor(Appearance::Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

constexpr qreal cornerRadius = 4.0;
// The keyboard focus: a ring this wide inside the frame.
constexpr int focusWidth = 2;
constexpr int smallestTarget = 24;

// Draws a shape through a picture of it kept in Qt's pixmap cache under the
// key, which must name everything the drawing depends on but the size: a
// button's panel, drawn anew at each change of the button's state, costs a
// copy instead of stroking its rounded, antialiased and perhaps dashed
// outline. Pictures take 128 KiB at most. Where the painter's device pixels
// would not fall on the picture's (a scaled or rotated painter, a size that
// the device pixel ratio does not make whole), the shape is drawn directly.
void drawThroughCache(QPainter* painter, const QRect& rect, const QString& key,
                      const std::function<void(QPainter*, const QRect&)>& draw)
{
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    const QSizeF pixels = QSizeF(rect.size()) * ratio;
    const QTransform& transform = painter->transform();
    const bool wholePixels =
        pixels.width() == std::round(pixels.width()) && pixels.height() == std::round(pixels.height()) &&
        transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx()) &&
        transform.dy() == std::round(transform.dy());
    // A large frame, such as the answer area's, is seldom drawn again, and
    // its picture would only take memory.
    constexpr qreal largestPicture = 32 * 1024;
    if (!wholePixels || rect.isEmpty() || pixels.width() * pixels.height() > largestPicture) {
        draw(painter, rect);
        return;
    }
    const QString fullKey =
        QStringLiteral("number-tool:%1:%2x%3@%4").arg(key).arg(rect.width()).arg(rect.height()).arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(fullKey, &picture)) {
        picture = QPixmap(pixels.toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        draw(&onPicture, QRect(QPoint(0, 0), rect.size()));
        onPicture.end();
        QPixmapCache::insert(fullKey, picture);
    }
    painter->drawPixmap(rect.topLeft(), picture);
}

QString colourKey(const QColor& colour)
{
    return QString::number(colour.rgba(), 16);
}

} // namespace

QPalette paletteFor(const Appearance::Colours& colours)
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, Appearance::Rgb colour) {
        palette.setColor(role, toQColor(colour));
    };
    set(QPalette::Window, colours.windowBackground);
    set(QPalette::WindowText, colours.windowForeground);
    set(QPalette::Base, colours.viewBackground);
    set(QPalette::AlternateBase, colours.viewBackground);
    set(QPalette::Text, colours.viewForeground);
    set(QPalette::PlaceholderText, colours.placeholder);
    set(QPalette::Button, colours.buttonBackground);
    set(QPalette::ButtonText, colours.buttonForeground);
    set(QPalette::BrightText, colours.viewForeground);
    set(QPalette::Highlight, colours.accentBackground);
    set(QPalette::HighlightedText, colours.accentForeground);
    set(QPalette::Link, colours.accentBackground);
    set(QPalette::LinkVisited, colours.accentBackground);
    set(QPalette::ToolTipBase, colours.toolTipBackground);
    set(QPalette::ToolTipText, colours.toolTipForeground);
    // Fusion shades bevels and scroll bars with these; frames are the
    // border's colour.
    set(QPalette::Light, colours.viewBackground);
    set(QPalette::Midlight, colours.buttonBackground);
    set(QPalette::Mid, colours.border);
    set(QPalette::Dark, colours.border);
    set(QPalette::Shadow, colours.border);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    set(QPalette::Accent, colours.accentBackground);
#endif
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, toQColor(colours.disabledForeground));
    }
    // A disabled button is drawn without its fill, on the window.
    palette.setColor(QPalette::Disabled, QPalette::Button, toQColor(colours.windowBackground));
    return palette;
}

WindowStyle::WindowStyle(QStyle* fusion) : QProxyStyle(fusion) {}

void WindowStyle::setLook(const Appearance::Look& look)
{
    _contrast = look.style.contrast;
    _colours = look.colours;
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const bool heldDown = (option->state & (State_Sunken | State_On)) != 0 && (option->state & State_Enabled) != 0;
    if (element == CE_PushButtonLabel && heldDown) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton pressed = *button;
            pressed.palette.setColor(QPalette::ButtonText, toQColor(_colours->buttonPressedForeground));
            QProxyStyle::drawControl(element, &pressed, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        drawButtonPanel(option, painter);
        return;
    case PE_FrameLineEdit:
        drawFieldFrame(option, painter, (option->state & State_HasFocus) != 0);
        return;
    case PE_Frame:
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget)) {
            drawFieldFrame(option, painter, area->hasFocus());
            return;
        }
        break;
    case PE_FrameFocusRect:
        // A button shows its focus as the ring its panel draws.
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Room for the focus ring, or a high-contrast frame, inside the frame.
    if (metric == PM_DefaultFrameWidth) {
        return focusWidth;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize WindowStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                    const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type != CT_PushButton) {
        return size;
    }
    return size.expandedTo(QSize(smallestTarget, smallestTarget));
}

void WindowStyle::drawButtonPanel(const QStyleOption* option, QPainter* painter) const
{
    const QPalette& palette = option->palette;
    const int line = lineWidth();
    const bool enabled = (option->state & State_Enabled) != 0;
    const bool heldDown = (option->state & (State_Sunken | State_On)) != 0;
    const bool focused = (option->state & State_HasFocus) != 0;
    // On: filled and outlined; off: no fill, and a dashed outline in the
    // caption's colour.
    QColor fill = palette.color(QPalette::Button);
    if (heldDown) {
        fill = toQColor(_colours->buttonPressedBackground);
    } else if ((option->state & State_MouseOver) != 0) {
        fill = toQColor(_colours->buttonHoverBackground);
    }
    const QColor outline =
        enabled ? palette.color(QPalette::Dark) : palette.color(QPalette::Disabled, QPalette::ButtonText);
    const QColor ring =
        heldDown && enabled ? toQColor(_colours->buttonPressedFocus) : palette.color(QPalette::Highlight);
    const QString key = QStringLiteral("button:%1:%2:%3:%4")
                            .arg(line)
                            .arg(enabled ? colourKey(fill) : QStringLiteral("off"), colourKey(outline),
                                 focused ? colourKey(ring) : QStringLiteral("unfocused"));
    drawThroughCache(painter, option->rect, key, [=](QPainter* on, const QRect& rect) {
        const qreal inset = line / 2.0;
        on->save();
        on->setRenderHint(QPainter::Antialiasing, true);
        if (enabled) {
            on->setBrush(fill);
            on->setPen(QPen(outline, line));
        } else {
            on->setBrush(Qt::NoBrush);
            on->setPen(QPen(outline, line, Qt::DashLine));
        }
        on->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
        if (focused) {
            const qreal ringInset = line + focusWidth / 2.0;
            on->setBrush(Qt::NoBrush);
            on->setPen(QPen(ring, focusWidth));
            on->drawRoundedRect(QRectF(rect).adjusted(ringInset, ringInset, -ringInset, -ringInset), cornerRadius - 1,
                                cornerRadius - 1);
        }
        on->restore();
    });
}

void WindowStyle::drawFieldFrame(const QStyleOption* option, QPainter* painter, bool focused) const
{
    const int width = focused ? focusWidth : lineWidth();
    const QColor colour = option->palette.color(focused ? QPalette::Highlight : QPalette::Dark);
    const QString key = QStringLiteral("field:%1:%2").arg(width).arg(colourKey(colour));
    drawThroughCache(painter, option->rect, key, [=](QPainter* on, const QRect& rect) {
        const qreal inset = width / 2.0;
        on->save();
        on->setRenderHint(QPainter::Antialiasing, true);
        on->setBrush(Qt::NoBrush);
        on->setPen(QPen(colour, width));
        on->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), cornerRadius - 1, cornerRadius - 1);
        on->restore();
    });
}

WindowAppearance::WindowAppearance(QApplication& application)
    : _font(QGuiApplication::font()),
      _scalesText(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    if (application.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        return;
    }
    // The application's Fusion becomes this style's base, no longer the
    // application's own: the application keeps it through this.
    _style = new WindowStyle(application.style());
    QApplication::setStyle(_style);
}

void WindowAppearance::apply(const Appearance::Look& look)
{
    // The portal's answer often repeats what the window already wears, and
    // a look applied again would only make every widget polish itself anew.
    if (_style == nullptr || look == _applied) {
        return;
    }
    _applied = look;
    _style->setLook(look);
    QApplication::setPalette(paletteFor(*look.colours));
    if (_scalesText) {
        QFont scaled = _font;
        if (_font.pointSizeF() > 0) {
            scaled.setPointSizeF(_font.pointSizeF() * look.textScale);
        } else {
            scaled.setPixelSize(static_cast<int>(_font.pixelSize() * look.textScale + 0.5));
        }
        // Every widget lays itself out again for a new font.
        if (scaled != QApplication::font()) {
            QApplication::setFont(scaled);
        }
    }
}

void WindowAppearance::follow(const DesktopPreferences& preferences)
{
    const auto applyCurrent = [this, &preferences] { apply(Appearance::lookFor(preferences.current())); };
    applyCurrent();
    QObject::connect(&preferences, &DesktopPreferences::changed, &preferences, applyCurrent);
}
