#pragma once

// Tells assistive technology where every object of the program is in the
// screen's own pixels. Qt's AT-SPI bridge answers in the device-independent
// pixels widgets are laid out in, so on a scaled X11 screen (QT_SCALE_FACTOR,
// or Xft.dpi 144 at 150 %) a magnifier that follows the focus, a screen
// reader's mouse review or a click on an object's centre lands at two thirds
// or half of the way. This stands in front of Qt's bridge on the
// accessibility bus: it answers the questions that carry coordinates, both
// ways (extents, positions, sizes, character and image extents, and what lies
// at a point), from the same accessible objects Qt's bridge reads, and hands
// every other question to Qt's bridge as it came. The objects themselves,
// their interfaces, states and actions, stay as they are. The arithmetic is
// ScreenGeometry's.

#include <QDBusVirtualObject>

class QAccessibleInterface;

class ScreenPixelBridge : public QDBusVirtualObject {
    Q_OBJECT

public:
    // Stands in front of Qt's bridge once accessibility is switched on, on
    // X11 where the screen is scaled; elsewhere, and unscaled, it stays out
    // of the way. Idempotent.
    static void install();
    // Stands in front of Qt's bridge now, where it serves the accessibility
    // bus and nothing stands in front of it yet.
    static void takeOver();

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

private:
    explicit ScreenPixelBridge(QDBusVirtualObject* qtBridge);

    // Answers a question that carries coordinates; false for any other.
    bool answer(QAccessibleInterface* accessible, const QDBusMessage& message, const QDBusConnection& connection);
    // The question with its point given in laid-out screen coordinates, for
    // Qt's bridge to answer.
    bool forwardWithLaidOutPoint(QAccessibleInterface* accessible, const QDBusMessage& message,
                                 const QDBusConnection& connection);

    QDBusVirtualObject* _qtBridge;
};
