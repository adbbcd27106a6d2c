// Answers AT-SPI's questions that carry coordinates in the screen's own pixels; everything else is Qt's bridge's.

#include "app/qt/screen_pixel_bridge.h"

#include "app/screen_geometry.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>

namespace {

// Where Qt's bridge serves every accessible object, each at a path of its
// own below this one; and how AT-SPI names its coordinate systems.
const QString accessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
constexpr uint screenCoordinates = 0;
constexpr uint windowCoordinates = 1;
constexpr uint parentCoordinates = 2;

ScreenGeometry::Screen screenOf(QAccessibleInterface* accessible)
{
    const QWindow* window = accessible->window();
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QPoint origin = screen->geometry().topLeft();
    return {{origin.x(), origin.y()}, screen->devicePixelRatio()};
}

QRect toDevice(const QRect& rect, const ScreenGeometry::Screen& screen)
{
    const ScreenGeometry::Rect device =
        ScreenGeometry::toDevice({rect.x(), rect.y(), rect.width(), rect.height()}, screen);
    return {device.x, device.y, device.width, device.height};
}

// The object whose corner coordinates of that type are measured from: none
// for the screen's, the window for the window's (as Qt's bridge finds it:
// the nearest window or dialog, or a child of the application), the parent
// for the parent's.
QAccessibleInterface* measuredFrom(QAccessibleInterface* accessible, uint coordinates)
{
    if (coordinates == parentCoordinates) {
        return accessible->parent();
    }
    if (coordinates != windowCoordinates) {
        return nullptr;
    }
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* window = accessible;
    while (window != nullptr && window->role() != QAccessible::Window && window->role() != QAccessible::Dialog &&
           window->parent() != application) {
        window = window->parent();
    }
    return window;
}

// A rectangle laid out on the screen, in device pixels of the coordinates
// asked for.
QRect inDevicePixels(QAccessibleInterface* accessible, const QRect& laidOut, uint coordinates)
{
    const ScreenGeometry::Screen screen = screenOf(accessible);
    QRect device = toDevice(laidOut, screen);
    if (QAccessibleInterface* from = measuredFrom(accessible, coordinates)) {
        device.translate(-toDevice(from->rect(), screen).topLeft());
    }
    return device;
}

// A point given in device pixels of those coordinates, on the laid-out
// screen.
QPoint laidOutPoint(QAccessibleInterface* accessible, QPoint device, uint coordinates)
{
    const ScreenGeometry::Screen screen = screenOf(accessible);
    if (QAccessibleInterface* from = measuredFrom(accessible, coordinates)) {
        device += toDevice(from->rect(), screen).topLeft();
    }
    const ScreenGeometry::Point point = ScreenGeometry::fromDevice({device.x(), device.y()}, screen);
    return {point.x, point.y};
}

QVariantList corner(const QRect& rect)
{
    return {rect.x(), rect.y()};
}

QVariantList size(const QRect& rect)
{
    return {rect.width(), rect.height()};
}

// The rectangle as AT-SPI's text questions answer it: four numbers.
QVariantList fourNumbers(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Stands in front of Qt's bridge once it serves the accessibility bus, which
// it begins to do right after it tells Qt that accessibility is on.
class TakeOverWhenActive : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active) {
            QTimer::singleShot(0, qApp, &ScreenPixelBridge::takeOver);
        }
    }
};

} // namespace

void ScreenPixelBridge::install()
{
    static const bool installed = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            return false;
        }
        static TakeOverWhenActive observer;
        QAccessible::installActivationObserver(&observer);
        if (QAccessible::isActive()) {
            observer.accessibilityActiveChanged(true);
        }
        return true;
    }();
    (void)installed;
}

void ScreenPixelBridge::takeOver()
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        return;
    }
    auto* qtBridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(accessiblePath));
    if (qtBridge == nullptr || qobject_cast<ScreenPixelBridge*>(qtBridge) != nullptr) {
        return;
    }
    auto* ours = new ScreenPixelBridge(qtBridge);
    bus.unregisterObject(accessiblePath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(accessiblePath, ours, QDBusConnection::SubPath)) {
        // Qt's bridge serves as it did.
        bus.registerVirtualObject(accessiblePath, qtBridge, QDBusConnection::SubPath);
        delete ours;
    }
}

// A child of Qt's bridge, it lives as long as the bridge it stands for.
ScreenPixelBridge::ScreenPixelBridge(QDBusVirtualObject* qtBridge) : QDBusVirtualObject(qtBridge), _qtBridge(qtBridge)
{
}

QString ScreenPixelBridge::introspect(const QString& path) const
{
    return _qtBridge->introspect(path);
}

bool ScreenPixelBridge::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // Each object's path ends in its accessible id.
    const QString path = message.path();
    if (path.startsWith(accessiblePath + QLatin1Char('/'))) {
        bool isId = false;
        const QAccessible::Id id = path.mid(accessiblePath.size() + 1).toUInt(&isId);
        QAccessibleInterface* accessible = isId ? QAccessible::accessibleInterface(id) : nullptr;
        if (accessible != nullptr && accessible->isValid() && answer(accessible, message, connection)) {
            return true;
        }
    }
    return _qtBridge->handleMessage(message, connection);
}

bool ScreenPixelBridge::answer(QAccessibleInterface* accessible, const QDBusMessage& message,
                               const QDBusConnection& connection)
{
    const QString interface = message.interface();
    const QString member = message.member();
    const QVariantList arguments = message.arguments();
    const auto coordinatesAt = [&arguments](int index) { return arguments.value(index).toUInt(); };
    const auto reply = [&](const QVariant& value) {
        connection.send(message.createReply(value));
        return true;
    };
    const auto replyList = [&](const QVariantList& values) {
        connection.send(message.createReply(values));
        return true;
    };

    if (interface == QLatin1String("org.a11y.atspi.Component")) {
        if (member == QLatin1String("GetExtents")) {
            return reply(QVariant::fromValue(inDevicePixels(accessible, accessible->rect(), coordinatesAt(0))));
        }
        if (member == QLatin1String("GetPosition")) {
            return replyList(corner(inDevicePixels(accessible, accessible->rect(), coordinatesAt(0))));
        }
        if (member == QLatin1String("GetSize")) {
            return replyList(size(inDevicePixels(accessible, accessible->rect(), screenCoordinates)));
        }
        if (member == QLatin1String("Contains") || member == QLatin1String("GetAccessibleAtPoint")) {
            return forwardWithLaidOutPoint(accessible, message, connection);
        }
        return false;
    }
    if (interface == QLatin1String("org.a11y.atspi.Text") && accessible->textInterface() != nullptr) {
        QAccessibleTextInterface* text = accessible->textInterface();
        if (member == QLatin1String("GetCharacterExtents")) {
            const QRect laidOut = text->characterRect(arguments.value(0).toInt());
            return replyList(fourNumbers(inDevicePixels(accessible, laidOut, coordinatesAt(1))));
        }
        if (member == QLatin1String("GetRangeExtents")) {
            // As Qt's bridge measures a range: its characters' rectangles
            // together.
            const int start = arguments.value(0).toInt();
            int end = arguments.value(1).toInt();
            if (end == -1) {
                end = text->characterCount();
            }
            if (end <= start) {
                return replyList({-1, -1, 0, 0});
            }
            QRect laidOut = text->characterRect(start);
            for (int offset = start + 1; offset <= end; ++offset) {
                laidOut |= text->characterRect(offset);
            }
            return replyList(fourNumbers(inDevicePixels(accessible, laidOut, coordinatesAt(2))));
        }
        if (member == QLatin1String("GetOffsetAtPoint")) {
            return forwardWithLaidOutPoint(accessible, message, connection);
        }
        return false;
    }
    if (interface == QLatin1String("org.a11y.atspi.Image") && accessible->imageInterface() != nullptr) {
        QAccessibleImageInterface* image = accessible->imageInterface();
        const QRect laidOut(image->imagePosition(), image->imageSize());
        if (member == QLatin1String("GetImageExtents")) {
            return reply(QVariant::fromValue(inDevicePixels(accessible, laidOut, coordinatesAt(0))));
        }
        if (member == QLatin1String("GetImagePosition")) {
            return replyList(corner(inDevicePixels(accessible, laidOut, coordinatesAt(0))));
        }
        if (member == QLatin1String("GetImageSize")) {
            return replyList(size(inDevicePixels(accessible, laidOut, screenCoordinates)));
        }
    }
    return false;
}

bool ScreenPixelBridge::forwardWithLaidOutPoint(QAccessibleInterface* accessible, const QDBusMessage& message,
                                                const QDBusConnection& connection)
{
    // (x, y, coordinates): the point on the laid-out screen, for Qt's bridge
    // to find what lies there; its reply goes to the asker as before.
    QVariantList arguments = message.arguments();
    if (arguments.size() < 3) {
        return false;
    }
    const QPoint point =
        laidOutPoint(accessible, {arguments.at(0).toInt(), arguments.at(1).toInt()}, arguments.at(2).toUInt());
    arguments[0] = point.x();
    arguments[1] = point.y();
    arguments[2] = screenCoordinates;
    QDBusMessage laidOut = message;
    laidOut.setArguments(arguments);
    return _qtBridge->handleMessage(laidOut, connection);
}
