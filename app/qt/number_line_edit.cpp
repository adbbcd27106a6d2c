// The entry field: every way text comes in goes through the Controller's formatter; refusals are told, not decided.

#include "app/qt/number_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

#include <variant>

// Keeps the formatter and lets the QLineEdit hold only whole texts it
// accepts.
class NumberFormatterValidator : public QValidator {
public:
    NumberFormatterValidator(std::unique_ptr<NumberFormatter> formatter, QObject* parent)
        : QValidator(parent),
          _formatter(std::move(formatter))
    {
    }

    const NumberFormatter& formatter() const { return *_formatter; }

    State validate(QString& input, int& /*position*/) const override
    {
        return _formatter->isAcceptable(input.toStdString()) ? Acceptable : Invalid;
    }

private:
    std::unique_ptr<NumberFormatter> _formatter;
};

NumberLineEdit::NumberLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // What a key or an input method changed is drawn and shown at once,
    // before those told of the change after this (the window) turn buttons
    // on or off and reword the reason line: the typist sees the key as soon
    // as a plain field would show it, and the rest follows in the next
    // frame. It is drawn here, not once the event is over, so that the
    // window still hears of the change where a plain field's listeners do
    // and assistive technology is told everything in the usual order; the
    // field is drawn again, with its caret moved, in that next frame.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (_typing) {
            repaint();
        }
    });
}

QSize NumberLineEdit::minimumSizeHint() const
{
    const QSize minimum = QLineEdit::minimumSizeHint();
    if (placeholderText().isEmpty()) {
        return minimum;
    }
    // As QLineEdit measures its text: two pixels of margin each side, the
    // text margins and the contents margins, then the frame the style adds.
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(placeholderText()) + 4 + text.left() + text.right() +
                      contents.left() + contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize placeholder =
        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, minimum.height()), this);
    return minimum.expandedTo(placeholder);
}

void NumberLineEdit::setFormatter(std::unique_ptr<NumberFormatter> formatter)
{
    _validator = new NumberFormatterValidator(std::move(formatter), this);
    setValidator(_validator);
}

bool NumberLineEdit::insertThroughFormatter(const QString& text)
{
    if (isReadOnly()) {
        return false;
    }
    if (_validator == nullptr) {
        insert(text);
        return true;
    }
    const QString current = this->text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const auto outcome = _validator->formatter().insertion(current.left(start).toStdString(), text.toStdString(),
                                                           current.mid(end).toStdString());
    if (const auto* refusal = std::get_if<NumberFormatter::Refusal>(&outcome)) {
        emit textRefused(QString::fromStdString(refusal->refusedText));
        return false;
    }
    insert(QString::fromStdString(std::get<NumberFormatter::Insertion>(outcome).text));
    return true;
}

void NumberLineEdit::replaceThroughFormatter(int start, int end, const QString& text)
{
    const auto size = static_cast<int>(this->text().size());
    const auto withinText = [size](int offset) { return offset == -1 ? size : std::clamp(offset, 0, size); };
    start = withinText(start);
    end = std::max(withinText(end), start);
    const int caret = cursorPosition();
    const int selectedFrom = selectionStart();
    const int selectedLength = selectionLength();
    setAnchorAndCaret(start, end);
    if (insertThroughFormatter(text)) {
        return;
    }
    // A refusal leaves the text as it was, and the caret and selection too.
    if (selectedLength == 0) {
        setAnchorAndCaret(caret, caret);
        return;
    }
    setAnchorAndCaret(caret == selectedFrom ? selectedFrom + selectedLength : selectedFrom, caret);
}

void NumberLineEdit::setAnchorAndCaret(int anchor, int caret)
{
    if (anchor == caret) {
        deselect();
        setCursorPosition(caret);
        return;
    }
    setSelection(anchor, caret - anchor);
}

void NumberLineEdit::pasteThroughFormatter(QClipboard::Mode mode)
{
    insertThroughFormatter(QGuiApplication::clipboard()->text(mode));
}

void NumberLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback typing(_typing, true);
    if (event->matches(QKeySequence::Paste)) {
        pasteThroughFormatter(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Any character a key types goes through the formatter: also one that
    // draws nothing (a Persian keyboard's zero width non-joiner) and one
    // beyond the first plane (a mathematical digit), which the field would
    // otherwise put in and its last guard silently take out.
    const bool character = !typed.isEmpty() && typed.front().category() != QChar::Other_Control;
    if (!command && character) {
        insertThroughFormatter(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QScopedValueRollback typing(_typing, true);
    const QString commit = event->commitString();
    if (commit.isEmpty() && event->replacementLength() == 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The commit is text put in, read or refused like any other. The same
    // event may also end the composition or start the next one (Pinyin and
    // Hangul clear it with the commit itself): that part reaches the field
    // whatever became of the commit, so no refused composition stays drawn.
    if (event->replacementLength() == 0) {
        insertThroughFormatter(commit);
    } else {
        const int from = cursorPosition() + event->replacementStart();
        replaceThroughFormatter(from, from + event->replacementLength(), commit);
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

void NumberLineEdit::dropEvent(QDropEvent* event)
{
    // A drag within the field moves its own text, which is already a number.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertThroughFormatter(event->mimeData()->text());
    event->acceptProposedAction();
}

void NumberLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteThroughFormatter(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

namespace {

// The standard context menu's Paste: the action Qt names so (Qt 6.4 names
// none of them), else the one that shows the paste shortcut, as Qt writes
// it beside the caption in every language.
QAction* pasteAction(const QMenu& menu)
{
    if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) {
        return named;
    }
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        if (!shortcut.isEmpty() && action->text().section(u'\t', 1) == shortcut) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

void NumberLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard Paste would bypass the formatter's reading: it pastes
    // through the formatter instead.
    if (QAction* paste = pasteAction(*menu)) {
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this, [this] { pasteThroughFormatter(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

void NumberLineEdit::focusInEvent(QFocusEvent* event)
{
    // Reached by Tab or a mnemonic, a line edit selects its whole text, and
    // Qt tells assistive technology of the selection before it tells of the
    // focus: a screen reader says the text as newly selected, then again
    // with the field. Selected once the focus is told, it is said once.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText()) {
                selectAll();
            }
        },
        Qt::QueuedConnection);
}
