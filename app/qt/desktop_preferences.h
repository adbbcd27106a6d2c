#pragma once

// The one door through which the desktop's preferences for how windows look
// come in: the XDG Settings portal's light or dark, contrast and text size,
// read over the session bus and followed as they change, and, where Qt tells
// them (6.10 and later), Qt's own light or dark and contrast. Every value is
// typed as it comes in, by the core's rules (Appearance::takePortalSetting);
// what the preferences make of the window is the core's too
// (Appearance::lookFor).

#include "app/appearance.h"

#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>
#include <vector>

class QDBusMessage;

class DesktopPreferences : public QObject {
    Q_OBJECT

public:
    // Takes Qt's own preferences now, and follows them.
    explicit DesktopPreferences(QObject* parent = nullptr);

    // Asks the portal for its preferences and returns at once: the answer
    // travels while the window is built. Without a session bus or a portal,
    // the portal's preferences stay unsaid.
    void ask();
    // Takes the portal's answers, waiting for them only if they have not all
    // come yet, and then at most until this long after ask(): the window
    // waits for them, so that its first frame is already in the desktop's
    // style. An answer that comes later is still taken, and changed() says
    // so.
    void awaitAnswer(std::chrono::milliseconds patience);

    const Appearance::Preferences& current() const { return _current; }

signals:
    // Once for each change, however many settings it took.
    void changed();

public slots:
    // The portal's SettingChanged(group, key, value), taken only from the
    // owner of the portal's name. The bus delivers it only to a public slot,
    // and to one typed with a variant not at all in Qt 6.4: the slot takes
    // the message.
    void settingChanged(const QDBusMessage& message);

private:
    // The portal's answers that have come, each taken once: by whichever
    // comes first of awaitAnswer() and the event loop.
    void takeAnswers();
    bool answered() const;
    // A SettingChanged known to come from the portal.
    void takeChange(const QDBusMessage& message);
    // One setting the portal sent, typed by the core; whether it changed the
    // preferences.
    bool take(const QString& group, const QString& key, const QVariant& value);
    // Qt's own light or dark and contrast; whether they changed.
    bool takeToolkitPreferences();

    Appearance::Preferences _current;
    // A question to the portal, until its answer is taken: the groups asked
    // for, or the one setting.
    struct Question {
        QDBusPendingCall call;
        std::optional<Appearance::PortalKey> setting;
    };
    std::vector<Question> _questions;
    std::chrono::steady_clock::time_point _asked;
    // The portal's own name on the bus, as its last answer came from.
    QString _portal;
};
