// Reads the desktop's appearance preferences from the portal and from Qt, typed as they come in; their meaning is the
// core's.

#include "app/qt/desktop_preferences.h"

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
#include <QGuiApplication>
#include <QMap>
#include <QStringList>
#include <QStyleHints>
#include <QTimer>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

using SettingGroups = QMap<QString, QVariantMap>;

// Whether there is a session bus to ask, where the bus library looks for
// one: the address named, else the socket in the runtime folder. Without
// one, asking for it would try to start one.
bool hasSessionBus()
{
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

// A value as the bus delivered it, in the type it came in: only the types
// the appearance settings use are told apart.
Appearance::SettingValue typed(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<uint32_t>()) {
        return value.value<uint32_t>();
    }
    if (type == QMetaType::fromType<bool>()) {
        return value.value<bool>();
    }
    if (type == QMetaType::fromType<double>()) {
        return value.value<double>();
    }
    return Appearance::OtherType{};
}

QString text(std::string_view ascii)
{
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

} // namespace

DesktopPreferences::DesktopPreferences(QObject* parent) : QObject(parent)
{
    takeToolkitPreferences();
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    const auto takeAndTell = [this] {
        if (takeToolkitPreferences()) {
            emit changed();
        }
    };
    const QStyleHints* hints = QGuiApplication::styleHints();
    connect(hints, &QStyleHints::colorSchemeChanged, this, takeAndTell);
    connect(hints->accessibility(), &QAccessibilityHints::contrastPreferenceChanged, this, takeAndTell);
#endif
}

bool DesktopPreferences::takeToolkitPreferences()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    const Appearance::Preferences before = _current;
    const QStyleHints* hints = QGuiApplication::styleHints();
    switch (hints->colorScheme()) {
    case Qt::ColorScheme::Dark:
        _current.toolkitScheme = Appearance::ColorScheme::Dark;
        break;
    case Qt::ColorScheme::Light:
        _current.toolkitScheme = Appearance::ColorScheme::Light;
        break;
    case Qt::ColorScheme::Unknown:
        _current.toolkitScheme = std::nullopt;
        break;
    }
    _current.toolkitContrast = hints->accessibility()->contrastPreference() == Qt::ContrastPreference::HighContrast
                                   ? Appearance::Contrast::High
                                   : Appearance::Contrast::Normal;
    return _current != before;
#else
    return false;
#endif
}

void DesktopPreferences::ask()
{
    if (!_questions.empty() || !hasSessionBus()) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    qDBusRegisterMetaType<SettingGroups>();
    // Subscribed without naming the portal: for a name, Qt would first ask
    // the bus who owns it and wait for the answer, a round trip before the
    // window is built. Who the portal is comes with its answers, and
    // settingChanged() follows that sender only.
    bus.connect(QString(), path, interface, QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QDBusMessage)));

    _asked = std::chrono::steady_clock::now();
    QDBusMessage readAll = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("ReadAll"));
    QStringList groups;
    for (const std::string_view group : Appearance::portalGroups) {
        groups.append(text(group));
    }
    readAll << groups;
    _questions.push_back({bus.asyncCall(readAll), std::nullopt});
    for (const Appearance::PortalKey& setting : Appearance::portalKeys) {
        QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
        read << text(setting.group) << text(setting.key);
        _questions.push_back({bus.asyncCall(read), setting});
    }
    // Answers that come after awaitAnswer() arrive through the event loop.
    for (const Question& question : _questions) {
        auto* watcher = new QDBusPendingCallWatcher(question.call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopPreferences::takeAnswers);
        connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
    }
}

bool DesktopPreferences::answered() const
{
    return std::all_of(_questions.begin(), _questions.end(),
                       [](const Question& question) { return question.call.isFinished(); });
}

void DesktopPreferences::awaitAnswer(std::chrono::milliseconds patience)
{
    if (_questions.empty()) {
        return;
    }
    // The bus's own thread receives the answers, so that those that have
    // come are there without the event loop.
    const auto remaining =
        std::chrono::ceil<std::chrono::milliseconds>(_asked + patience - std::chrono::steady_clock::now());
    if (!answered() && remaining.count() > 0) {
        QEventLoop wait;
        for (const Question& question : _questions) {
            auto* watcher = new QDBusPendingCallWatcher(question.call, &wait);
            connect(watcher, &QDBusPendingCallWatcher::finished, &wait, [this, &wait] {
                if (answered()) {
                    wait.quit();
                }
            });
        }
        QTimer::singleShot(remaining, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    takeAnswers();
}

void DesktopPreferences::takeAnswers()
{
    bool any = false;
    for (auto question = _questions.begin(); question != _questions.end();) {
        if (!question->call.isFinished()) {
            ++question;
            continue;
        }
        const QDBusPendingCall call = question->call;
        const std::optional<Appearance::PortalKey> setting = question->setting;
        question = _questions.erase(question);
        if (call.isError()) {
            continue;
        }
        _portal = call.reply().service();
        if (setting) {
            // Read wraps the value in one variant more than the signature
            // says, for compatibility with its first version.
            QVariant value = call.reply().arguments().value(0);
            while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
                value = qvariant_cast<QDBusVariant>(value).variant();
            }
            any = take(text(setting->group), text(setting->key), value) || any;
            continue;
        }
        const SettingGroups groups = QDBusPendingReply<SettingGroups>(call).value();
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            for (auto value = group->cbegin(); value != group->cend(); ++value) {
                any = take(group.key(), value.key(), value.value()) || any;
            }
        }
    }
    if (any) {
        emit changed();
    }
}

void DesktopPreferences::settingChanged(const QDBusMessage& message)
{
    if (!_portal.isEmpty() && message.service() == _portal) {
        takeChange(message);
        return;
    }
    // From a sender not known to be the portal: a portal started or
    // restarted since it answered, or anyone else on the bus. The bus says
    // who owns the portal's name now; changes are taken in the order they
    // came, since the answers come in the order of the questions.
    QDBusMessage owner =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    owner << service;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(owner), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, message](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        const QDBusPendingReply<QString> name = *answer;
        if (name.isError() || name.value() != message.service()) {
            return;
        }
        _portal = name.value();
        takeChange(message);
    });
}

void DesktopPreferences::takeChange(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(2).metaType() != QMetaType::fromType<QDBusVariant>()) {
        return;
    }
    const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(2)).variant();
    if (take(arguments.at(0).toString(), arguments.at(1).toString(), value)) {
        emit changed();
    }
}

bool DesktopPreferences::take(const QString& group, const QString& key, const QVariant& value)
{
    return Appearance::takePortalSetting(_current, group.toStdString(), key.toStdString(), typed(value));
}
