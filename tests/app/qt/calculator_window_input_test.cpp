// Numbers as people type and paste them, in the C locale and in a German
// one: through the real clipboard and real keystrokes.

#include "app/unicode_text.h"
#include "calculator_window_fixture.h"

#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStyleHints>
#include <QTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

class GermanCalculatorWindowTest : public CalculatorWindowTest {
protected:
    GermanCalculatorWindowTest() : CalculatorWindowTest(QLocale(QLocale::German, QLocale::Germany)) {}
};

struct Pasted {
    QString text;
    QString shown;
};

void pasteInto(QLineEdit* input, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keySequence(input, QKeySequence::Paste);
}

void expectPastedIntoAnEmptyField(QLineEdit* input, std::initializer_list<Pasted> rows)
{
    for (const Pasted& row : rows) {
        input->clear();
        pasteInto(input, row.text);
        EXPECT_EQ(input->text(), row.shown) << row.text.toStdString();
    }
}

TEST_F(CalculatorWindowTest, TypingACommaOrAPointEntersThePoint)
{
    QTest::keyClicks(input, "3,5");
    EXPECT_EQ(input->text(), "3.5");
    QTest::keyClicks(input, ",.");
    EXPECT_EQ(input->text(), "3.5");
    QTest::keyClick(input, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(input->text(), "3.5");
}

TEST_F(GermanCalculatorWindowTest, TypingAPointOrACommaEntersTheComma)
{
    for (const char* typed : {"0,75", "0.75"}) {
        input->clear();
        QTest::keyClicks(input, typed);
        EXPECT_EQ(input->text(), "0,75") << typed;
        EXPECT_TRUE(asFraction->isEnabled());
        QTest::mouseClick(asFraction, Qt::LeftButton);
        EXPECT_EQ(result->toPlainText(), "3/4");
    }
}

TEST_F(CalculatorWindowTest, PastedNumbersAreReadAsPeopleWriteThem)
{
    expectPastedIntoAnEmptyField(input, {
                                            {" 72\n", "72"},
                                            {"72\r\n", "72"},
                                            {"+5", "5"},
                                            {"\u221212", "-12"},
                                            {"\uFF11\uFF12\uFF13", "123"},
                                            {"1,000", "1000"},
                                            {"1,234,567", "1234567"},
                                            {"1 000", "1000"},
                                            {"1'000", "1000"},
                                            {"1,000.5", "1000.5"},
                                            {"0,75", "0.75"},
                                            {"1,5", "1.5"},
                                        });
}

TEST_F(GermanCalculatorWindowTest, PastedNumbersAreReadInTheLocale)
{
    expectPastedIntoAnEmptyField(input, {
                                            {"1.000", "1000"},
                                            {"1.000,5", "1000,5"},
                                            {"1,000.5", "1000,5"},
                                            {"0,75", "0,75"},
                                            {"0.75", "0,75"},
                                        });
}

// India groups the digits before the last three in twos, and the window
// learns that from the locale.
TEST(IndianCalculatorWindowTest, PastedNumbersAreReadAsIndiaGroupsThem)
{
    for (const QLocale& indian : {QLocale(QLocale::English, QLocale::India), QLocale(QLocale::Hindi, QLocale::India)}) {
        const ScopedLocale locale(indian);
        CalculatorWindow window;
        auto* input = window.findChild<QLineEdit*>("inputField");
        expectPastedIntoAnEmptyField(input, {{"1,00,000", "100000"}, {"12,34,567.5", "1234567.5"}});
        input->setText("1000000000");
        EXPECT_TRUE(window.findChild<QLabel*>("reasonLine")->text().contains("99,99,99,999"))
            << indian.name().toStdString();
    }
}

// A desktop's "Formats" setting names the numbers' locale in LC_NUMERIC,
// apart from the language in LANG: numbers are read and written wholly as
// that locale writes them, separators and group sizes alike, and LC_ALL
// overrides both. The program's own environment: no locale set in code.
TEST(NumbersLocaleCalculatorWindowTest, NumbersFollowTheNumericLocaleWhateverTheLanguage)
{
    struct Row {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> environment;
        std::vector<Pasted> pasted;
        // In the reason line for a number too big.
        const char* limit;
    };
    const Row rows[] = {
        {"English texts, India's formats",
         {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "en_IN.UTF-8"}},
         {{"1,00,000", "100000"}, {"12,34,567", "1234567"}, {"0,75", "0.75"}},
         "99,99,99,999"},
        {"German texts, India's formats",
         {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_IN.UTF-8"}},
         {{"1,00,000", "100000"}, {"1.5", "1.5"}},
         "99,99,99,999"},
        {"English texts, German formats",
         {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
         {{"0,75", "0,75"}, {"1.000", "1000"}},
         "999.999.999"},
        {"LC_ALL over LC_NUMERIC",
         {{"LC_ALL", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_IN.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         {{"0.75", "0,75"}, {"1,00,000", ""}},
         "999.999.999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScopedEnvironment environment(row.environment);
        CalculatorWindow window;
        auto* input = window.findChild<QLineEdit*>("inputField");
        for (const Pasted& pasted : row.pasted) {
            input->clear();
            pasteInto(input, pasted.text);
            EXPECT_EQ(input->text(), pasted.shown) << pasted.text.toStdString();
        }
        input->setText("10000000000");
        const QString reason = window.findChild<QLabel*>("reasonLine")->text();
        EXPECT_TRUE(reason.contains(row.limit)) << reason.toStdString();
    }
}

TEST_F(CalculatorWindowTest, APasteGoesInAtTheCursorInPlaceOfTheSelection)
{
    QTest::keyClicks(input, "19");
    input->setCursorPosition(1);
    pasteInto(input, "1,000");
    EXPECT_EQ(input->text(), "110009");
    input->setSelection(1, 3);
    pasteInto(input, " 2 ");
    EXPECT_EQ(input->text(), "1209");
    // The whole text must still be a number.
    pasteInto(input, "-3");
    EXPECT_EQ(input->text(), "1209");
}

TEST_F(CalculatorWindowTest, ARefusedPasteLeavesTheFieldAndButtonsAndSaysWhy)
{
    for (const QLocale& other : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        for (const char* pasted : {"12abc", "1.2.3", "4 8 15", "1e5", "$5", "1,2,3", "   "}) {
            SCOPED_TRACE(other.name().toStdString() + " " + pasted);
            const ScopedLocale inLocale(other);
            CalculatorWindow window2;
            auto* field = window2.findChild<QLineEdit*>("inputField");
            auto* line = window2.findChild<QLabel*>("reasonLine");
            auto* factorButton = window2.findChild<QPushButton*>("factorButton");
            QTest::keyClicks(field, "7");
            const QString before = line->text();
            pasteInto(field, pasted);
            EXPECT_EQ(field->text(), "7");
            EXPECT_TRUE(factorButton->isEnabled());
            EXPECT_NE(line->text(), before);
            EXPECT_TRUE(line->text().contains("is not a number")) << line->text().toStdString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // The refusal is announced; the description keeps the reasons.
            EXPECT_EQ(field->accessibleDescription(), before);
#else
            EXPECT_EQ(field->accessibleDescription(), line->text());
#endif
        }
    }
}

TEST_F(CalculatorWindowTest, ARefusedKeystrokeIsExplainedUntilTheNextChange)
{
    QTest::keyClicks(input, "12a");
    EXPECT_EQ(input->text(), "12");
    EXPECT_EQ(reasonLine->text(),
              "“a” is not a number: only digits, one decimal separator and a leading minus can be entered.");
    QTest::keyClicks(input, "3");
    EXPECT_EQ(reasonLine->text(), "As Fraction is off because the number is an integer: type a decimal, such as 0.75.");
}

// An input method's events, as Fcitx and IBus send them: a composition
// shown as preedit, then a commit that carries the next preedit too (empty
// when the composition ends).
void compose(QLineEdit* input, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(input, &event);
}

void commit(QLineEdit* input, const QString& text, const QString& nextPreedit = {})
{
    QInputMethodEvent event(nextPreedit, {});
    event.setCommitString(text);
    QApplication::sendEvent(input, &event);
}

// Keys that type these characters one at a time, as a keyboard layout or
// an input method's direct mode types them.
void typeEach(QLineEdit* input, const QString& text)
{
    for (const uint character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
        QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

// What the field draws, caret included (it does not blink in these tests).
QImage drawn(QLineEdit* input)
{
    return input->grab().toImage();
}

TEST_F(CalculatorWindowTest, AnInputMethodsCommitIsReadAndEndsItsComposition)
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    struct Row {
        const char* name;
        std::initializer_list<const char*> preedits;
        const char* committed;
        // The field's text afterwards: "72" where the commit is refused.
        const char* field;
    };
    const Row rows[] = {
        {"Mozc's full-width decimal", {"\uFF10", "\uFF10\uFF0E\uFF17\uFF15"}, "\uFF10\uFF0E\uFF17\uFF15", "720.75"},
        {"Mozc's word", {"k", "\u304B", "\u304B\u305A"}, "\u304B\u305A", "72"},
        {"Pinyin's hanzi", {"s", "sh", "shu"}, "\u5C5E", "72"},
        {"Hangul's syllable", {"\u314E", "\uD558", "\uD55C"}, "\uD55C", "72"},
        {"a full stop after digits", {}, "\u3002", "72."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        input->setText("72");
        const QString reason = reasonLine->text();
        const QImage before = drawn(input);
        for (const char* preedit : row.preedits) {
            compose(input, QString::fromUtf8(preedit));
            // Composing is not entering: nothing is refused yet.
            EXPECT_EQ(input->text(), "72");
            EXPECT_EQ(reasonLine->text(), reason);
            EXPECT_TRUE(squareRoot->isEnabled());
        }
        if (row.preedits.size() > 0) {
            EXPECT_TRUE(drawn(input) != before) << "the composition is not drawn";
        }
        commit(input, QString::fromUtf8(row.committed));
        EXPECT_EQ(input->text(), row.field);
        if (input->text() == "72") {
            EXPECT_TRUE(reasonLine->text().startsWith("“" + QString::fromUtf8(row.committed) + "” is not a number"))
                << reasonLine->text().toStdString();
            // Refused, and drawn exactly as before the composition began.
            EXPECT_TRUE(drawn(input) == before) << "a refused composition is still drawn";
        }
    }
}

TEST_F(CalculatorWindowTest, ARefusedCommitThatStartsTheNextCompositionKeepsIt)
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    input->setText("7");
    const QImage plain = drawn(input);
    compose(input, "\uD55C");
    // Hangul commits a syllable and shows the next one's first letter.
    commit(input, "\uD55C", "\u3131");
    EXPECT_EQ(input->text(), "7");
    EXPECT_TRUE(drawn(input) != plain) << "the next composition is not drawn";
    compose(input, "");
    EXPECT_TRUE(drawn(input) == plain) << "the composition outlived its end";
}

TEST_F(CalculatorWindowTest, KeysThatTypeEastAsianFormsEnterTheNumberMeant)
{
    struct Row {
        const char* typed;
        const char* field;
    };
    const Row rows[] = {
        {"0\uFF0E75", "0.75"},
        {"\u30FC72", "-72"},
        {"\uFF0D72", "-72"},
        {"0\u300275", "0.75"},
        {"\u300275", ".75"},
        {"\uFF17\uFF12", "72"},
        // Beyond the first plane: MATHEMATICAL BOLD DIGIT SEVEN.
        {"\U0001D7D5", "7"},
    };
    for (const Row& row : rows) {
        input->clear();
        typeEach(input, QString::fromUtf8(row.typed));
        EXPECT_EQ(input->text(), row.field) << row.typed;
    }
}

TEST_F(CalculatorWindowTest, ARefusedCharacterThatDrawsNothingIsNamed)
{
    struct Row {
        const char* typed;
        const char* said;
    };
    const Row rows[] = {
        {" ", "A space is not a number"},
        {"\u3000", "A space is not a number"},
        // A Persian keyboard's Shift+Space.
        {"\u200C", "The invisible character U+200C ZERO WIDTH NON-JOINER is not a number"},
    };
    for (const Row& row : rows) {
        input->setText("72");
        typeEach(input, QString::fromUtf8(row.typed));
        EXPECT_EQ(input->text(), "72");
        EXPECT_TRUE(reasonLine->text().startsWith(row.said)) << reasonLine->text().toStdString();
    }
}

// Calls back on every paint of the watched widget.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* watched, std::function<void()> callback) : onPaint(std::move(callback))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            onPaint();
        }
        return false;
    }

private:
    std::function<void()> onPaint;
};

// A key or an input method's commit is drawn in the field before the
// buttons and the reason line answer it; the answer still comes before the
// event is over. Text set any other way is answered at once and drawn with
// the rest.
TEST_F(CalculatorWindowTest, WhatIsTypedIsDrawnBeforeTheWindowAnswersIt)
{
    struct Drawn {
        QString text;
        bool factorOn;
    };
    std::vector<Drawn> drawn;
    const PaintWatcher watcher(input, [&] { drawn.push_back({input->text(), factor->isEnabled()}); });
    const auto expectDrawnBeforeTheAnswer = [&](const QString& text, const char* how) {
        ASSERT_FALSE(drawn.empty()) << how;
        EXPECT_EQ(drawn.front().text, text) << how;
        EXPECT_FALSE(drawn.front().factorOn) << how;
        // Answered before the event returned.
        EXPECT_TRUE(factor->isEnabled()) << how;
    };

    QTest::keyPress(input, Qt::Key_7);
    expectDrawnBeforeTheAnswer("7", "typed");
    QTest::keyPress(input, Qt::Key_Backspace);
    EXPECT_FALSE(factor->isEnabled());
    drawn.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("８"));
    QApplication::sendEvent(input, &commit);
    expectDrawnBeforeTheAnswer("8", "committed");
    input->clear();
    drawn.clear();
    input->setText("9");
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(factor->isEnabled());
}

TEST_F(CalculatorWindowTest, TheContextMenusPasteReadsTheNumberToo)
{
    QApplication::clipboard()->setText("1,000");
    bool pasted = false;
    // The menu runs its own event loop: once it shows, trigger its Paste.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&pasted] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(widget);
            if (menu == nullptr || !menu->isVisible()) {
                continue;
            }
            // The menu's last action that pastes is its Paste.
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && action->text().startsWith("&Paste")) {
                    action->trigger();
                    pasted = true;
                }
            }
            menu->close();
        }
    });
    poll.start(10);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, input->rect().center(),
                            input->mapToGlobal(input->rect().center()));
    QApplication::sendEvent(input, &event);
    EXPECT_TRUE(pasted);
    EXPECT_EQ(input->text(), "1000");
}

// The core's table of decimal digits agrees with Qt's Unicode data. A
// newer Unicode than Qt's may know more digits, but never other values.
TEST(UnicodeDigits, AgreeWithQt)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const int qtValue = QChar::digitValue(c);
        const bool qtDigit = QChar::category(c) == QChar::Number_DecimalDigit;
        const auto value = UnicodeText::decimalDigitValue(c);
        if (qtDigit) {
            ASSERT_EQ(value, qtValue) << std::hex << static_cast<uint32_t>(c);
        } else if (value) {
            ASSERT_EQ(QChar::category(c), QChar::Other_NotAssigned) << std::hex << static_cast<uint32_t>(c);
        }
    }
}

} // namespace
