// Tells screen readers an answer, a refusal or a new reason once, as the Qt in use lets it; the words are the core's.

#include "app/qt/announcer.h"

#include <QAccessible>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

Announcer::Announcer(QWidget* statusLine) : _statusLine(statusLine) {}

void Announcer::announce(const QString& message) const
{
    // Until the window shows there is no one to tell, and a notice named
    // now would be said as the window shows, before the field the focus
    // reads with its description, which already says the same.
    if (message.isEmpty() || !_statusLine->isVisible()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(_statusLine, message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    // The notifications are made for a screen reader, when one listens.
    if (!QAccessible::isActive()) {
        return;
    }
    // A notification is spoken as it starts showing; one made now shows
    // for the first time, and Qt says so.
    QWidget*& notice = _notices.at(_next++ % _notices.size());
    if (notice == nullptr) {
        notice = new AnnouncerNotice(_statusLine);
        // Takes no room and no input: it is there for assistive technology.
        notice->setFixedSize(0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAccessibleName(message);
        notice->show();
        return;
    }
    notice->setAccessibleName(message);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
