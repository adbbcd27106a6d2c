// The window's own accessible objects and the factory that gives them out; what is said is the Controller's.

#include "app/qt/accessibility.h"

#include "app/qt/announcer.h"
#include "app/qt/calculator_window.h"
#include "app/qt/number_line_edit.h"
#include "app/qt/reason_line.h"
#include "app/qt/screen_pixel_bridge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>

namespace {

// The base Qt's own accessible widgets build on: from Qt 6.10 it adds the
// attributes interface, which tells the widget's locale.
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
using AccessibleWidget = QAccessibleWidgetV2;
#else
using AccessibleWidget = QAccessibleWidget;
#endif

// Text as one run with no attributes, read-only and without a caret, for
// a widget whose text is one paragraph; the field adds its caret and
// selection. Qt's own interface for a line edit reports an empty attribute
// run at every offset, from which screen readers rebuild the text one
// character short.
class OneRunText : public QAccessibleTextInterface {
public:
    virtual QString wholeText() const = 0;

    QString text(int startOffset, int endOffset) const override
    {
        const QString text = wholeText();
        const auto size = static_cast<int>(text.size());
        startOffset = std::clamp(startOffset, 0, size);
        endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
        return text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(wholeText().size()); }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
};

// The entry field as Qt's own line edit offers it, text read as one run,
// and text written through it (by dictation, on-screen keyboards, switch
// access, automation) going in as a paste would, through the formatter.
class AccessibleNumberField : public AccessibleWidget, public OneRunText, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleNumberField(NumberLineEdit* field) : AccessibleWidget(field, QAccessible::EditableText)
    {
        // As Qt's line edit: what these signals reach, the field controls.
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return field()->text();
        }
        return AccessibleWidget::text(t);
    }
    using OneRunText::text;

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value) {
            field()->replaceThroughFormatter(0, -1, text);
            return;
        }
        AccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        // As Qt's line edit says of it, read-only or not.
        QAccessible::State state = AccessibleWidget::state();
        state.editable = true;
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return AccessibleWidget::interface_cast(type);
    }

    QString wholeText() const override { return field()->text(); }

    void deleteText(int startOffset, int endOffset) override
    {
        field()->replaceThroughFormatter(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override
    {
        field()->replaceThroughFormatter(offset, offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        field()->replaceThroughFormatter(startOffset, endOffset, text);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = *startOffset + field()->selectionLength();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            field()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            field()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    // Measured from the caret, whose rectangle the field reports with its
    // scrolling and margins: the characters lie on one line. The caret's
    // rectangle stands a few pixels either side of it; the caret is its
    // middle.
    QRect characterRect(int offset) const override
    {
        const QString text = field()->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + caret.width() / 2 + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(field()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
        return {field()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int /*endIndex*/) override { field()->setCursorPosition(startIndex); }

private:
    NumberLineEdit* field() const { return static_cast<NumberLineEdit*>(widget()); }
};

// The reason line is the window's status line: its name and its text are
// the sentence it shows, so that reading it as an object says the sentence
// (a screen reader that has just said the sentence as the focused field's
// description passes over the name, but not the text). Otherwise it is what
// Qt makes of a label: read-only, and an image, which a label may show.
class AccessibleStatusLine : public AccessibleWidget, public OneRunText, public QAccessibleImageInterface {
public:
    explicit AccessibleStatusLine(QLabel* line) : AccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return wholeText();
        }
        return AccessibleWidget::text(t);
    }
    using OneRunText::text;

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface*>(this);
        }
        return AccessibleWidget::interface_cast(type);
    }

    QString wholeText() const override { return line()->text(); }

    QString imageDescription() const override { return line()->toolTip(); }
    QSize imageSize() const override { return line()->pixmap().size(); }
    QPoint imagePosition() const override
    {
        return line()->pixmap().isNull() ? QPoint() : line()->mapToGlobal(QPoint(0, 0));
    }

private:
    QLabel* line() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* windowInterfaces(const QString& /*className*/, QObject* object)
{
    // As Qt's own factory guards itself: only widgets. A widget being
    // destroyed, whose interface Qt may ask for as it leaves, is by then a
    // plain QWidget to qobject_cast, and gets Qt's own.
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    // The window is a window to assistive technology (a frame), named by its
    // title, as screen readers list and announce windows; Qt makes a plain
    // QWidget a client area, whatever it holds.
    if (auto* window = qobject_cast<CalculatorWindow*>(object)) {
        return new AccessibleWidget(window, QAccessible::Window);
    }
    if (auto* field = qobject_cast<NumberLineEdit*>(object)) {
        return new AccessibleNumberField(field);
    }
    if (auto* line = qobject_cast<ReasonLine*>(object)) {
        return new AccessibleStatusLine(line);
    }
    if (auto* notice = qobject_cast<AnnouncerNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterfaces);
        ScreenPixelBridge::install();
        return true;
    }();
    (void)installed;
}
