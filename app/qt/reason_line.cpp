// The word-wrapped line under the buttons, sized so the layout holds still; its sentences are the Controller's.

#include "app/qt/reason_line.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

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

int ReasonLine::lineSpacing() const
{
    const int own = fontMetrics().lineSpacing();
    if (text().isEmpty()) {
        return own;
    }
    if (_measured.lineSpacing == 0 || _measured.font != font()) {
        // One line, as the label lays it out: its height is that of the
        // tallest font that draws a letter of it.
        QTextLayout layout(text(), font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        _measured = {font(), std::max(own, static_cast<int>(std::ceil(line.height())))};
    }
    return _measured.lineSpacing;
}

QSize ReasonLine::twoLines() const
{
    const QMargins margins = contentsMargins();
    const int frame = 2 * margin();
    return {margins.left() + margins.right() + frame, 2 * lineSpacing() + margins.top() + margins.bottom() + frame};
}
