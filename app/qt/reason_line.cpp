// The word-wrapped line under the buttons, sized so the layout holds still; its sentences are the Controller's.

#include "app/qt/reason_line.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QList>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Whether the font's own face, without a fallback, has a glyph for every
// character of the text.
bool drawsEveryLetter(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid()) {
        return false;
    }
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&](uint character) { return face.supportsCharacter(character); });
}

} // namespace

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
    const QString sentence = text();
    const auto known = std::find_if(_heights.begin(), _heights.end(), [&](const Height& height) {
        return height.width == width && height.text == sentence;
    });
    if (known != _heights.end()) {
        return known->height;
    }
    const int height = std::max(QLabel::heightForWidth(width), twoLines().height());
    _heights[_nextHeight] = {sentence, width, height};
    _nextHeight = (_nextHeight + 1) % _heights.size();
    return height;
}

bool ReasonLine::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        _heights.fill({});
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

int ReasonLine::lineSpacing() const
{
    const int own = fontMetrics().lineSpacing();
    if (text().isEmpty()) {
        return own;
    }
    if (_measured.lineSpacing != 0 && _measured.font == font()) {
        return _measured.lineSpacing;
    }
    // One line, as the label lays it out: its height is that of the tallest
    // font that draws a letter of it. Where the widget's own font draws
    // every letter, that is its own height, known without shaping the line.
    if (drawsEveryLetter(font(), text())) {
        const QFontMetricsF metrics(font());
        _measured = {font(), std::max(own, static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())))};
        return _measured.lineSpacing;
    }
    QTextLayout layout(text(), font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    _measured = {font(), std::max(own, static_cast<int>(std::ceil(line.height())))};
    return _measured.lineSpacing;
}

QSize ReasonLine::twoLines() const
{
    const QMargins margins = contentsMargins();
    const int frame = 2 * margin();
    return {margins.left() + margins.right() + frame, 2 * lineSpacing() + margins.top() + margins.bottom() + frame};
}
