// Reads the desktop's appearance settings from the XDG Settings portal and follows them; their meaning is the core's.

#include "app/qt/portal_settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// The portal's bus name, object path and interface; the ReadAll call and the SettingChanged
// subscription both use these three.
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

// ReadAll is asked for exactly these three groups, and take() looks for its keys only within them.
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString gnomeAccessibilityGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString gnomeInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");

using SettingGroups = QMap<QString, QVariantMap>;

// Whether there is a session bus to ask, where the bus library looks for
// one: the address named, else the socket in the runtime folder. Without
// one, asking for it would try to start one.
bool hasSessionBus()
{
    // An address that is set but empty counts as none, and so does an empty runtime folder;
    // otherwise the socket named "bus" in that folder decides.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    return QFileInfo::exists(QDir(QFile::decodeName(runtime)).filePath(QStringLiteral("bus")));
}

// Yields the value only when the variant holds exactly this type, with no conversion: a
// color-scheme sent as a signed int reads as unset.
template <typename Value>
std::optional<Value> ofType(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<Value>()) {
        return std::nullopt;
    }
    return value.value<Value>();
}

} // namespace

PortalSettings::PortalSettings(QObject* parent) : QObject(parent) {}

void PortalSettings::read(std::chrono::milliseconds patience)
{
    if (!hasSessionBus()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Lets the a{sa{sv}} reply be demarshalled straight into SettingGroups.
    qDBusRegisterMetaType<SettingGroups>();
    // Subscribing before asking means that a change sent while ReadAll is pending still reaches
    // settingChanged().
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QDBusMessage)));

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("ReadAll"));
    call << QStringList{appearanceGroup, gnomeAccessibilityGroup, gnomeInterfaceGroup};
    // The answer comes through the event loop, even one already there.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // Connected before the loop's quit, so readAllFinished runs first and read() returns with the
    // answer already taken.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalSettings::readAllFinished);
    // The loop ends on the answer or on the timer, whichever comes first; user input is held back
    // meanwhile, so no click or key is handled before the first frame.
    QEventLoop wait;
    connect(watcher, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(patience, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void PortalSettings::readAllFinished(QDBusPendingCallWatcher* call)
{
    // The watcher is still emitting finished, so it is deleted later rather than at once.
    call->deleteLater();
    const QDBusPendingReply<SettingGroups> reply = *call;
    if (reply.isError()) {
        return;
    }
    bool any = false;
    const SettingGroups groups = reply.value();
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        for (auto setting = group->cbegin(); setting != group->cend(); ++setting) {
            // take() comes before ||, so it runs for every setting; with "any ||" first, the
            // settings after the first change would be skipped.
            any = take(group.key(), setting.key(), setting.value()) || any;
        }
    }
    // One changed() for the whole reply, not one for each setting.
    if (any) {
        emit changed();
    }
}

void PortalSettings::settingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    // Expects (group, key, value), with the value wrapped as a D-Bus variant; a message of any
    // other shape is ignored.
    if (arguments.size() != 3 || arguments.at(2).metaType() != QMetaType::fromType<QDBusVariant>()) {
        return;
    }
    const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(2)).variant();
    if (take(arguments.at(0).toString(), arguments.at(1).toString(), value)) {
        emit changed();
    }
}

bool PortalSettings::take(const QString& group, const QString& key, const QVariant& value)
{
    // A value of the wrong type sets the field to nullopt, which counts as a change if it held a
    // value: a contrast of 1 followed by a string returns true.
    const Appearance::DesktopSettings before = _current;
    if (group == appearanceGroup && key == QLatin1String("color-scheme")) {
        _current.colorScheme = ofType<uint32_t>(value);
    } else if (group == appearanceGroup && key == QLatin1String("contrast")) {
        _current.contrast = ofType<uint32_t>(value);
    } else if (group == gnomeAccessibilityGroup && key == QLatin1String("high-contrast")) {
        _current.gnomeHighContrast = ofType<bool>(value);
    } else if (group == gnomeInterfaceGroup && key == QLatin1String("text-scaling-factor")) {
        _current.textScalingFactor = ofType<double>(value);
    } else {
        // A key that is not one of the four settings changes nothing.
        return false;
    }
    return _current != before;
}
