// The window for keyboard-only and screen-reader users: where the focus goes
// after a press, the reason line as the field's accessible description and
// as the status line, what is announced, the field's text as assistive
// technology reads it, Ctrl+C copies the answer and Escape clears.

#include "calculator_window_fixture.h"

#include "app/qt/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QtGlobal>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the accessibility events Qt would send to assistive technology.
class AccessibilityEvents {
public:
    // Qt sends nothing while no assistive technology is active, so this
    // switches its accessibility on, as a screen reader's arrival does.
    AccessibilityEvents() : platform(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        recorded().clear();
        QAccessible::installUpdateHandler(&record);
        if (platform != nullptr) {
            platform->setActive(true);
        }
    }
    ~AccessibilityEvents()
    {
        if (platform != nullptr) {
            platform->setActive(false);
        }
        QAccessible::installUpdateHandler(nullptr);
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    struct Event {
        QObject* object;
        QAccessible::Event type;
        QString text;
    };

    // What was announced, in order: as announcements, or with older Qt as
    // notifications shown.
    std::vector<QString> announced() const
    {
        std::vector<QString> messages;
        for (const Event& event : recorded()) {
            if (event.type == QAccessible::ObjectShow ? dynamic_cast<AnnouncerNotice*>(event.object) != nullptr
                                                      : isAnnouncement(event.type)) {
                messages.push_back(event.text);
            }
        }
        return messages;
    }

    // Of one type, for one object.
    std::vector<Event> of(QObject* object, QAccessible::Event type) const
    {
        std::vector<Event> found;
        for (const Event& event : recorded()) {
            if (event.object == object && event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

private:
    QPlatformAccessibility* platform;

    static bool isAnnouncement([[maybe_unused]] QAccessible::Event type)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return type == QAccessible::Announcement;
#else
        return false;
#endif
    }

    static std::vector<Event>& recorded()
    {
        static std::vector<Event> events;
        return events;
    }

    static void record(QAccessibleEvent* event)
    {
        QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        }
#endif
        // A notification says its name as it is when it shows.
        if (auto* notice = dynamic_cast<AnnouncerNotice*>(event->object());
            notice != nullptr && event->type() == QAccessible::ObjectShow) {
            text = notice->accessibleName();
        }
        recorded().push_back({event->object(), event->type(), text});
    }
};

TEST_F(CalculatorWindowTest, PressingAButtonLeavesTheFocusInTheEntryField)
{
    struct Row {
        const char* typed;
        QPushButton* button;
    };
    const Row rows[] = {{"72", factor}, {"72", squareRoot}, {"72", prime}, {"0.5", asFraction}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button->objectName().toStdString());
        input->clear();
        QTest::keyClicks(input, row.typed);
        QTest::mouseClick(row.button, Qt::LeftButton);
        EXPECT_FALSE(result->toPlainText().isEmpty());
        EXPECT_TRUE(input->hasFocus());
        QTest::keyClicks(input, "1");
        EXPECT_EQ(input->text(), QString(row.typed) + "1");
    }
}

TEST_F(CalculatorWindowTest, AKeyboardPressLeavesTheFocusOnTheButtonAndAMnemonicWhereItWas)
{
    QTest::keyClicks(input, "12");
    QTest::keyClick(input, Qt::Key_Tab);
    ASSERT_TRUE(factor->hasFocus());
    QTest::keyClick(factor, Qt::Key_Space);
    EXPECT_EQ(result->toPlainText(), "1, 2, 3, 4, 6, 12 ");
    EXPECT_TRUE(factor->hasFocus());

    // Enter presses the focused button too.
    QTest::keyClick(factor, Qt::Key_Tab);
    ASSERT_TRUE(squareRoot->hasFocus());
    QTest::keyClick(squareRoot, Qt::Key_Return);
    EXPECT_EQ(result->toPlainText(), "2√3");
    EXPECT_TRUE(squareRoot->hasFocus());

    // A mnemonic presses, after its brief animation, without moving the
    // focus, from a button or from the field.
    QTest::keyClick(squareRoot, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return result->toPlainText() == "No"; }));
    EXPECT_TRUE(squareRoot->hasFocus());
    input->setFocus();
    QTest::keyClick(input, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return result->toPlainText() == "1, 2, 3, 4, 6, 12 "; }));
    EXPECT_TRUE(input->hasFocus());

    // A click gives the focus back to the field, wherever it was.
    squareRoot->setFocus();
    QTest::mouseClick(prime, Qt::LeftButton);
    EXPECT_TRUE(input->hasFocus());
}

TEST_F(CalculatorWindowTest, TheFieldReachedByKeyboardSelectsItsWholeText)
{
    QTest::keyClicks(input, "312");
    QTest::keyClick(input, Qt::Key_Tab);
    ASSERT_TRUE(factor->hasFocus());
    QTest::keyClick(factor, Qt::Key_Backtab);
    ASSERT_TRUE(input->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([this] { return input->selectedText() == "312"; }));
    // Typing then replaces the number.
    QTest::keyClicks(input, "7");
    EXPECT_EQ(input->text(), "7");

    result->setFocus();
    QTest::keyClick(result, Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(input->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([this] { return input->selectedText() == "7"; }));

    // A click places the caret, and selects nothing.
    result->setFocus();
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_FALSE(input->hasSelectedText());
}

TEST_F(CalculatorWindowTest, CtrlCWithNothingSelectedCopiesTheWholeAnswer)
{
    QTest::keyClicks(input, "72");
    QTest::mouseClick(factor, Qt::LeftButton);
    const QString answer = "1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72 ";

    QApplication::clipboard()->clear();
    QTest::keySequence(input, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), answer);

    // With a selection, the selection.
    input->setSelection(0, 1);
    QTest::keySequence(input, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "7");

    // The same in the result area.
    result->setFocus();
    QApplication::clipboard()->clear();
    QTest::keySequence(result, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), answer);
    QTextCursor cursor = result->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    result->setTextCursor(cursor);
    QTest::keySequence(result, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "2");
}

TEST_F(CalculatorWindowTest, EscapeClearsTheFieldAndTheButtonsFollow)
{
    QTest::keyClicks(input, "72");
    ASSERT_TRUE(factor->isEnabled());
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_EQ(input->text(), "");
    EXPECT_FALSE(factor->isEnabled());
    EXPECT_EQ(reasonLine->text(), "All four buttons are off because the field is not filled: type a number.");
    // Undo brings the number back, as for any edit.
    QTest::keySequence(input, QKeySequence::Undo);
    EXPECT_EQ(input->text(), "72");
}

TEST_F(CalculatorWindowTest, TheReasonLineIsTheEntryFieldsDescriptionAndTheStatusLineThatSaysIt)
{
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(reasonLine);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    for (const char* typed : {"", "7", "-7", "-7.5", "7.5", "1000000000"}) {
        input->clear();
        QTest::keyClicks(input, typed);
        EXPECT_EQ(input->accessibleDescription(), reasonLine->text()) << typed;
        // Read as an object, it says the sentence it shows.
        EXPECT_EQ(line->text(QAccessible::Name), reasonLine->text()) << typed;
        EXPECT_TRUE(reasonLine->isVisible());
    }
}

TEST_F(CalculatorWindowTest, TheFieldsTextIsOneRunForAssistiveTechnology)
{
    QTest::keyClicks(input, "-312.5");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(input);
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 6);
    EXPECT_EQ(text->text(0, text->characterCount()), "-312.5");
    // A run that ends where it starts makes a screen reader rebuild the text
    // without its last character.
    for (int offset = 0; offset <= text->characterCount(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 6) << offset;
    }
    input->setSelection(1, 3);
    int start = 0;
    int end = 0;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "312");
    EXPECT_TRUE(field->state().editable);
    EXPECT_EQ(field->text(QAccessible::Name), "Number");
}

TEST_F(CalculatorWindowTest, TheDescriptionChangesOnlyWhenItsSentenceDoes)
{
    const AccessibilityEvents events;
    QTest::keyClicks(input, "1");
    const std::size_t afterFirst = events.of(input, QAccessible::DescriptionChanged).size();
    // "12" and "123" give the sentence of "1".
    QTest::keyClicks(input, "23");
    EXPECT_EQ(events.of(input, QAccessible::DescriptionChanged).size(), afterFirst);
    QTest::keyClicks(input, ".5");
    EXPECT_EQ(events.of(input, QAccessible::DescriptionChanged).size(), afterFirst + 1);
}

TEST_F(CalculatorWindowTest, EveryAnswerAndRefusalIsAnnouncedAndEveryChangedReasonSaidOnce)
{
    const AccessibilityEvents events;
    const QString integer = "As Fraction is off because the number is an integer: type a decimal, such as 0.75.";
    const QString refusal = "“a” is not a number: only digits, one decimal separator and a leading minus can be entered.";
    QTest::keyClicks(input, "7");
    QTest::mouseClick(prime, Qt::LeftButton);
    QTest::mouseClick(prime, Qt::LeftButton);
    QTest::keyClicks(input, "a");
    QTest::keyClicks(input, "a");
    QTest::keyClicks(input, "2");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's bridge sends a changed description with its text, which screen
    // readers say; only what it cannot say is announced.
    const std::vector<QString> expected = {"Yes", "Yes", refusal};
    EXPECT_EQ(events.of(input, QAccessible::DescriptionChanged).size(), 3U);
#else
    const std::vector<QString> expected = {integer, "Yes", "Yes", refusal, refusal, integer};
#endif
    EXPECT_EQ(events.announced(), expected);
}

} // namespace
