// Gives the keyboard focus back to the entry field after a click on a button.

#include "app/qt/focus_after_click.h"

#include <QMouseEvent>

bool FocusAfterClick::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* release = static_cast<QMouseEvent*>(event);
    const auto* button = static_cast<QAbstractButton*>(watched);
    // The release that completes a click: the button is down and the pointer
    // still over it.
    if (release->button() == Qt::LeftButton && button->isDown() &&
        button->rect().contains(release->position().toPoint())) {
        _field->setFocus(Qt::MouseFocusReason);
    }
    return false;
}
