#include "app/qt/reason_line.h"

#include <QEvent>

ReasonLine::ReasonLine(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setMinimumHeight(twoLines().height());
}

QSize ReasonLine::sizeHint() const
{
    return twoLines();
}

QSize ReasonLine::minimumSizeHint() const
{
    return twoLines();
}

void ReasonLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        setMinimumHeight(twoLines().height());
    }
}

QSize ReasonLine::twoLines() const
{
    const QMargins margins = contentsMargins();
    const int frame = 2 * margin();
    return {margins.left() + margins.right() + frame,
            2 * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + frame};
}
