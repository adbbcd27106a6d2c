#pragma once

// Says a message to screen readers at once, wherever the keyboard focus is:
// an answer, a refusal, a changed reason. With Qt 6.8 and later it is an
// announcement; older Qt has none, and its bridge sends a changed
// description without its text, so there the message is a notification that
// shows in the status line, which screen readers speak as it appears. What
// to say is the Controller's.

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <cstddef>

class Announcer {
public:
    // Announces from the status line, a widget that outlives this.
    explicit Announcer(QWidget* statusLine);

    // Said each time, even when the same as the last; nothing is said
    // while the window is not shown.
    void announce(const QString& message) const;

private:
    // The announcements' source.
    QWidget* _statusLine;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The notifications: children of the status line, taken in turn, each
    // made when first needed. A screen reader reads a notification's name
    // when it comes to the event, which can be after the next keystroke, so
    // each message keeps its own until several more came.
    mutable std::array<QWidget*, 8> _notices{};
    mutable std::size_t _next = 0;
#endif
};

// The notification an Announcer shows: an empty widget in the status line
// whose accessible name is the message.
class AnnouncerNotice : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
