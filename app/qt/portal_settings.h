#pragma once

// What the desktop says about how windows should look: its light or dark
// preference, its contrast, and its text size, read from the XDG Settings
// portal over the session bus and followed as they change. It passes the
// values on as they came; what they mean is the core's (Appearance).

#include "app/appearance.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>

class QDBusMessage;
class QDBusPendingCallWatcher;

class PortalSettings : public QObject {
    Q_OBJECT

public:
    explicit PortalSettings(QObject* parent = nullptr);

    // Asks the portal and waits for its answer at most this long: the
    // window waits for it, so that its first frame is already in the
    // desktop's style. An answer that comes later is still taken, and
    // changed() says so. Without a session bus or a portal, the settings
    // stay as they are (none said).
    void read(std::chrono::milliseconds patience);

    const Appearance::DesktopSettings& current() const { return _current; }

signals:
    void changed();

public slots:
    // The portal's SettingChanged(group, key, value). The bus delivers it
    // only to a public slot, and to one typed with a variant not at all in
    // Qt 6.4: the slot takes the message.
    void settingChanged(const QDBusMessage& message);

private:
    // Takes one value if it is one of the settings and of its type; says
    // whether it changed anything.
    bool take(const QString& group, const QString& key, const QVariant& value);
    void readAllFinished(QDBusPendingCallWatcher* call);

    Appearance::DesktopSettings _current;
};
