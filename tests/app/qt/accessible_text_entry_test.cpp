// Text written into the entry field through assistive technology's editable
// text, as dictation, on-screen keyboards, switch access and automation
// write it (and on Wayland, where nothing can send keys, every client that
// is not the keyboard): read as a paste is, refused whole when it is not a
// number, undoable, and followed at once by the buttons and the reason line.

#include "calculator_window_fixture.h"

#include <QAccessible>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace {

class AccessibleTextEntryTest : public CalculatorWindowTest {
protected:
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(input);
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();

    // As the bridge carries out SetTextContents.
    void setTextContents(const QString& text)
    {
        editable->replaceText(0, field->textInterface()->characterCount(), text);
    }
};

TEST_F(AccessibleTextEntryTest, SetTextContentsPutsInANumberTheButtonsFollowAndAPressAnswers)
{
    ASSERT_NE(editable, nullptr);
    setTextContents("72");
    EXPECT_EQ(input->text(), "72");
    EXPECT_TRUE(squareRoot->isEnabled());
    EXPECT_FALSE(asFraction->isEnabled());
    EXPECT_EQ(reasonLine->text(), "As Fraction is off because the number is an integer: type a decimal, such as 0.75.");
    QTest::mouseClick(squareRoot, Qt::LeftButton);
    EXPECT_EQ(result->toPlainText(), "6√2");

    setTextContents("0.75");
    EXPECT_TRUE(asFraction->isEnabled());
    EXPECT_FALSE(squareRoot->isEnabled());
}

TEST_F(AccessibleTextEntryTest, WrittenTextIsReadAsAPasteIs)
{
    ASSERT_NE(editable, nullptr);
    struct Row {
        const char* name;
        QString before;
        int start;
        int end;
        QString written;
        QString after;
    };
    const Row rows[] = {
        {"grouped digits with white space", "", 0, 0, " 1,000\n", "1000"},
        {"a typographic minus and another script's digits", "", 0, 0, "\u2212\u0667\u0662", "-72"},
        {"inserted in the middle", "15", 1, 1, "2", "125"},
        {"a comma read as the decimal separator", "1", 1, 1, ",5", "1.5"},
        {"replacing a range", "123", 1, 2, "9", "193"},
        {"deleting a range", "1234", 1, 3, "", "14"},
        // An offset of -1 is the end of the text; others outside it are
        // taken to its nearer end.
        {"past the end", "12", 99, 120, "3", "123"},
        {"before the start", "12", -5, -5, "3", "312"},
        {"at -1", "12", -1, -1, "3", "123"},
        {"to -1", "1234", 1, -1, "", "1"},
        {"from before the start to past the end", "1234", -7, 99, "", ""},
        {"an end before the start", "12", 2, 0, "5", "125"},
    };
    for (const Row& row : rows) {
        input->setText(row.before);
        if (row.written.isEmpty()) {
            editable->deleteText(row.start, row.end);
        } else if (row.start == row.end) {
            editable->insertText(row.start, row.written);
        } else {
            editable->replaceText(row.start, row.end, row.written);
        }
        EXPECT_EQ(input->text(), row.after) << row.name;
    }
}

TEST_F(AccessibleTextEntryTest, WhatIsNotANumberIsRefusedWholeAndSaid)
{
    ASSERT_NE(editable, nullptr);
    input->setText("725");
    input->setSelection(3, -2);
    editable->insertText(1, "12abc");
    EXPECT_EQ(input->text(), "725");
    EXPECT_EQ(reasonLine->text(),
              "“12abc” is not a number: only digits, one decimal separator and a leading minus can be entered.");
    // The selection, and the caret at its start, as they were.
    EXPECT_EQ(input->selectedText(), "25");
    EXPECT_EQ(input->cursorPosition(), 1);

    // A number that would not fit with what is already there.
    setTextContents("1.5");
    editable->insertText(3, ".5");
    EXPECT_EQ(input->text(), "1.5");
    EXPECT_EQ(input->cursorPosition(), 3);
    EXPECT_TRUE(reasonLine->text().startsWith("“1.5.5” is not a number")) << reasonLine->text().toStdString();

    input->setReadOnly(true);
    setTextContents("9");
    EXPECT_EQ(input->text(), "1.5");
}

TEST_F(AccessibleTextEntryTest, WrittenTextIsUndoneByCtrlZ)
{
    ASSERT_NE(editable, nullptr);
    QTest::keyClicks(input, "5");
    setTextContents("72");
    ASSERT_EQ(input->text(), "72");
    QTest::keySequence(input, QKeySequence::Undo);
    EXPECT_EQ(input->text(), "5");
    EXPECT_FALSE(asFraction->isEnabled());
    EXPECT_TRUE(prime->isEnabled());
    QTest::keySequence(input, QKeySequence::Redo);
    EXPECT_EQ(input->text(), "72");
}

TEST_F(AccessibleTextEntryTest, TheValueSetAsAWholeIsReadToo)
{
    field->setText(QAccessible::Value, "\uFF18\uFF11");
    EXPECT_EQ(input->text(), "81");
    field->setText(QAccessible::Value, "eighty");
    EXPECT_EQ(input->text(), "81");
}

} // namespace
