// The window for keyboard-only users: where the focus goes after a press,
// the field reached by keyboard, Ctrl+C copies the answer and Escape
// clears. What assistive technology is told is in
// calculator_window_accessibility_test.cpp.

#include "calculator_window_fixture.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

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

} // namespace
