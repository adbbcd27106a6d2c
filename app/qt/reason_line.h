#pragma once

// The line that says why buttons are off: a word-wrapped label that takes
// the width the window gives it and as many lines there as the sentence
// needs, never fewer than two, so that the layout does not jump as the
// sentence changes length with every keystroke. What it says is the
// Controller's.

#include <QLabel>
#include <QString>

#include <array>
#include <cstddef>

class ReasonLine : public QLabel {
    Q_OBJECT

public:
    explicit ReasonLine(QWidget* parent = nullptr);

    // The sentence wraps to any width, and the buttons above decide the
    // window's, so neither hint lays the sentence out: QLabel would do so up
    // to five times, at trial widths, on every change. Only the height at
    // the width given does.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // How far apart the sentence's lines are as drawn: the widget font's
    // line spacing, or more where the language's letters come from a taller
    // fallback font (Chinese, Japanese and Korean in a Latin font). Measured
    // once for each font, on the sentence then shown.
    int lineSpacing() const;

protected:
    bool event(QEvent* event) override;

private:
    QSize twoLines() const;

    // The heights last computed, for each sentence and width: as the user
    // types, the same few sentences come back again and again, and each
    // change of the sentence asks the layout for the height anew. Kept for
    // one font and one set of margins, and forgotten when they change.
    struct Height {
        QString text;
        int width = -1;
        int height = 0;
    };
    mutable std::array<Height, 8> _heights;
    mutable std::size_t _nextHeight = 0;

    struct Measured {
        QFont font;
        int lineSpacing = 0;
    };
    mutable Measured _measured;
};
