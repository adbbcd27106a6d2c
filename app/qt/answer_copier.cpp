// Copies the whole answer with Ctrl+C where nothing is selected; the answer itself is the Controller's.

#include "app/qt/answer_copier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// True only for a line edit or plain text edit with selected text; any other watched widget counts
// as having none, so Ctrl+C there copies the whole answer.
bool hasSelection(QObject* widget)
{
    if (const auto* field = qobject_cast<QLineEdit*>(widget)) {
        return field->hasSelectedText();
    }
    if (const auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        return text->textCursor().hasSelection();
    }
    return false;
}

} // namespace

AnswerCopier::AnswerCopier(QPlainTextEdit* result, QObject* parent) : QObject(parent), _result(result)
{
    watch(result);
}

bool AnswerCopier::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C over a selection is passed on, so the widget copies just its selection.
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) ||
        hasSelection(watched)) {
        return false;
    }
    const QString answer = _result->toPlainText();
    if (!answer.isEmpty()) {
        QGuiApplication::clipboard()->setText(answer);
    }
    // The key press is consumed even when the answer is empty, which leaves the clipboard as it
    // was.
    return true;
}
