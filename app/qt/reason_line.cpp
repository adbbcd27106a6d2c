#include "app/qt/reason_line.h"

#include <algorithm>

ReasonLine::ReasonLine(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize ReasonLine::sizeHint() const
{
    return twoLines();
}

QSize ReasonLine::minimumSizeHint() const
{
    return twoLines();
}

int ReasonLine::heightForWidth(int width) const
{
    return std::max(QLabel::heightForWidth(width), twoLines().height());
}

QSize ReasonLine::twoLines() const
{
    const QMargins margins = contentsMargins();
    const int frame = 2 * margin();
    return {margins.left() + margins.right() + frame,
            2 * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + frame};
}
