// The real window on Qt's offscreen platform, driven like a person would:
// keystrokes into the entry field, clicks on the buttons.

#include "app/appearance.h"
#include "app/qt/reason_line.h"
#include "calculator_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace {

// The suffix every button's tool tip carries while the entry field is empty; the tests build each
// expected tool tip by appending it to that button's own sentence.
constexpr const char* kNotFilled = " (Disabled because the field is not filled.)";

TEST_F(CalculatorWindowTest, OpensWithEveryButtonOffBecauseTheFieldIsNotFilled)
{
    EXPECT_EQ(factor->toolTip(), QString("Factor number.") + kNotFilled);
    EXPECT_EQ(squareRoot->toolTip(), QString("Find algebraic square root of number.") + kNotFilled);
    EXPECT_EQ(prime->toolTip(), QString("Find whether number is prime.") + kNotFilled);
    EXPECT_EQ(asFraction->toolTip(), QString("Find fractional representation of number.") + kNotFilled);
    for (QPushButton* button : buttons()) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    // Typing and erasing restores exactly the opening state.
    std::array<QString, 4> opening;
    // The tool tips are recorded as the window opened, so the check after Backspace compares every
    // button with its own opening text, not with a second copy of the expectations.
    for (std::size_t i = 0; i < opening.size(); ++i) {
        opening[i] = buttons()[i]->toolTip();
    }
    // One digit and then Backspace empties the field through keystrokes, so the window goes
    // through a filled state and back before the comparison.
    QTest::keyClicks(input, "5");
    QTest::keyClick(input, Qt::Key_Backspace);
    for (std::size_t i = 0; i < opening.size(); ++i) {
        EXPECT_EQ(buttons()[i]->toolTip(), opening[i]);
        EXPECT_FALSE(buttons()[i]->isEnabled());
    }
}

TEST_F(CalculatorWindowTest, RunsOnThePlatformItWasGiven)
{
    // Qt takes its platform from QT_QPA_PLATFORM when it is set; equal names show the application
    // started on the platform the run chose.
    EXPECT_EQ(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(CalculatorWindowTest, ButtonsFollowEveryKeystroke)
{
    // A lone minus sign is not yet a number, so every button stays off with the not-filled reason.
    QTest::keyClicks(input, "-");
    EXPECT_FALSE(factor->isEnabled());
    EXPECT_TRUE(factor->toolTip().endsWith(kNotFilled));

    // "-7" is a negative integer, so the buttons split by what each accepts: the sign turns square
    // root off, and the number being whole turns as fraction off.
    QTest::keyClicks(input, "7");
    EXPECT_TRUE(factor->isEnabled());
    EXPECT_TRUE(prime->isEnabled());
    EXPECT_FALSE(squareRoot->isEnabled());
    EXPECT_EQ(squareRoot->toolTip(),
              "Find algebraic square root of number. (Disabled because the number is negative.)");
    EXPECT_FALSE(asFraction->isEnabled());

    // ".5" makes "-7.5", no longer an integer, so factor turns off and as fraction turns on, its
    // tool tip now without any reason appended.
    QTest::keyClicks(input, ".5");
    EXPECT_FALSE(factor->isEnabled());
    EXPECT_TRUE(asFraction->isEnabled());
    EXPECT_EQ(asFraction->toolTip(), "Find fractional representation of number.");
}

// A key that leaves a button's tool tip as it was sends the button no
// change: each key sets all four, and that work is what typing waits for.
TEST_F(CalculatorWindowTest, AToolTipChangesOnlyWhenItsTextDoes)
{
    // Counts ToolTipChange events across every button it is installed on; handing the event to the
    // base eventFilter lets it reach the button unchanged.
    class ToolTipChanges : public QObject {
    public:
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            count += event->type() == QEvent::ToolTipChange ? 1 : 0;
            return QObject::eventFilter(watched, event);
        }
    };
    // Each row's keys are added to what the rows before it left in the field, so the field reads
    // "7", "723", "723.", "723.5" and then "723.51", and the rows must run in this order.
    const struct {
        const char* keys;
        int changes;
    } rows[] = {
        {"7", 4},  // from "not filled" to "an integer": every button
        {"23", 0}, // still an integer
        {".", 0},  // "723." is still read as an integer
        {"5", 4},  // not an integer any more
        {"1", 0},
    };
    ToolTipChanges changes;
    for (QPushButton* button : buttons()) {
        button->installEventFilter(&changes);
    }
    for (const auto& row : rows) {
        // The count is reset for each row, so it covers only that row's keys; all four buttons
        // changing together gives 4.
        changes.count = 0;
        QTest::keyClicks(input, row.keys);
        EXPECT_EQ(changes.count, row.changes) << "typing " << row.keys;
    }
}

TEST_F(CalculatorWindowTest, PressingAButtonShowsTheAnswer)
{
    // 72 is 36 times 2, so its root reads 6√2; its twelve divisors come out separated by commas
    // with a trailing space, and 72 is not prime.
    QTest::keyClicks(input, "72");
    QTest::mouseClick(squareRoot, Qt::LeftButton);
    EXPECT_EQ(result->toPlainText(), "6√2");
    QTest::mouseClick(factor, Qt::LeftButton);
    EXPECT_EQ(result->toPlainText(), "1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72 ");
    QTest::mouseClick(prime, Qt::LeftButton);
    EXPECT_EQ(result->toPlainText(), "No");

    // The field is cleared first; otherwise the new keys would be added after "72".
    input->clear();
    QTest::keyClicks(input, "-0.5");
    QTest::mouseClick(asFraction, Qt::LeftButton);
    // The fraction for -0.5 carries its sign in the denominator, giving "1/-2".
    EXPECT_EQ(result->toPlainText(), "1/-2");
}

TEST_F(CalculatorWindowTest, EntryFieldRefusesWhatCannotBecomeANumber)
{
    // Each key is judged on its own: "a", "e", the second "." and a minus after digits are
    // refused, so only 1, 2, ., 3 and 4 remain.
    QTest::keyClicks(input, "1a2.3.4e-");
    EXPECT_EQ(input->text(), "12.34");

    // The paste would replace the selected text with something that is not a number, so it is
    // refused whole and the field keeps "12.34".
    QApplication::clipboard()->setText("5 apples");
    input->selectAll();
    QTest::keySequence(input, QKeySequence::Paste);
    EXPECT_EQ(input->text(), "12.34");
}

TEST_F(CalculatorWindowTest, TextSetFromCodeAlsoUpdatesTheButtons)
{
    // setText sends no key events, so the buttons change here only because the window also follows
    // text set from code.
    input->setText("12");
    EXPECT_TRUE(factor->isEnabled());
    input->clear();
    EXPECT_FALSE(factor->isEnabled());
}

TEST_F(CalculatorWindowTest, RadicalSignComesFromTheLabelAsItWasAtLoad)
{
    // The sign is read from the label when the window loads; changing the label later must not
    // change answers, so 12, which is 4 times 3, still reads 2√3.
    auto* label = control<QLabel>("squareRootField");
    const QString sign = label->text();
    EXPECT_EQ(sign, "√");
    label->setText("?");
    QTest::keyClicks(input, "12");
    QTest::mouseClick(squareRoot, Qt::LeftButton);
    EXPECT_EQ(result->toPlainText(), "2" + sign + "3");
}

TEST_F(CalculatorWindowTest, ResultCanBeSelectedButNotEdited)
{
    QTest::keyClicks(input, "7");
    QTest::mouseClick(factor, Qt::LeftButton);
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_TRUE(result->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // The result view has focus when "x" is typed; being read-only, it keeps the factors of 7, "1,
    // 7 ".
    result->setFocus();
    QTest::keyClicks(result, "x");
    EXPECT_EQ(result->toPlainText(), "1, 7 ");
}

TEST_F(CalculatorWindowTest, ControlsHaveAccessibleNamesMnemonicsAndTabOrder)
{
    // Each control is paired with its expected accessible name, in the order the focus chain must
    // visit them.
    const std::array<std::pair<QWidget*, const char*>, 6> named = {{{input, "Number"},
                                                                    {factor, "Factor"},
                                                                    {squareRoot, "Square root"},
                                                                    {prime, "Prime"},
                                                                    {asFraction, "As fraction"},
                                                                    {result, "Result"}}};
    for (const auto& [widget, name] : named) {
        EXPECT_EQ(widget->accessibleName(), name);
    }

    std::set<QString> mnemonics;
    for (QPushButton* button : buttons()) {
        // QKeySequence::mnemonic takes the key after the "&" in a caption; an empty sequence means
        // the caption has none.
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        EXPECT_FALSE(mnemonic.isEmpty()) << button->text().toStdString();
        mnemonics.insert(mnemonic.toString());
    }
    // A set holds each mnemonic once, so equal sizes mean no two buttons share a key.
    EXPECT_EQ(mnemonics.size(), buttons().size());

    // The focus chain visits the six controls in reading order.
    std::vector<QWidget*> order;
    // The loop walks the focus chain once, from input around to input, keeping the named controls
    // in the order it meets them and skipping any other widget.
    QWidget* widget = input;
    do {
        for (const auto& [control, name] : named) {
            if (widget == control) {
                order.push_back(widget);
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget != input);
    // The sizes are asserted first, so the comparison by index below never reads past the end of
    // order.
    ASSERT_EQ(order.size(), named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        EXPECT_EQ(order[i], named[i].first) << i;
    }
}

TEST_F(CalculatorWindowTest, HasItsTitleAndTheIconsPicturesInTheWindowsSizes)
{
    EXPECT_EQ(window.windowTitle(), "Number Tool");
    const QIcon icon = window.windowIcon();
    // For each side listed, the icon must offer that size, and its pixmap at that side must match
    // the PNG drawn for it pixel for pixel.
    for (const int side : {NUMBER_TOOL_WINDOW_ICON_SIZES}) {
        ASSERT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
        const QImage rendering(QStringLiteral(NUMBER_TOOL_ICON_DIR "/number-tool-%1.png").arg(side));
        ASSERT_FALSE(rendering.isNull()) << side;
        // Both sides go through the same premultiplication, so a faithful
        // copy of the pixels compares equal.
        EXPECT_EQ(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  rendering.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << side;
    }
}

// The icon's silhouette stands out, at 3:1 as WCAG asks of a graphic, on a
// dark panel, a dark menu and a light one alike: the opaque pixels along its
// edge, nine in ten of them.
TEST(Icon, StandsOutOnDarkAndLightBackgrounds)
{
    const QList<QColor> backgrounds = {QColor(0x00, 0x00, 0x00), QColor(0x24, 0x24, 0x24), QColor(0x35, 0x35, 0x35),
                                       QColor(0xfa, 0xfa, 0xfa), QColor(0xff, 0xff, 0xff)};
    const auto rgb = [](QRgb pixel) {
        return Appearance::Rgb{static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
                               static_cast<uint8_t>(qBlue(pixel))};
    };
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = QImage(QStringLiteral(NUMBER_TOOL_ICON_DIR "/number-tool-%1.png").arg(side))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull()) << side;
        // Points outside the image count as not opaque, so an opaque pixel on the image's border
        // is always an edge pixel.
        const auto opaque = [&icon](int x, int y) {
            return icon.rect().contains(x, y) && qAlpha(icon.pixel(x, y)) == 255;
        };
        std::vector<QRgb> edge;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                if (!opaque(x, y)) {
                    continue;
                }
                // An opaque pixel lies on the edge when any of its four neighbours is not fully
                // opaque.
                bool atEdge = false;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                    atEdge = atEdge || !opaque(x + dx, y + dy);
                }
                if (atEdge) {
                    edge.push_back(icon.pixel(x, y));
                }
            }
        }
        // An icon with no opaque pixel would leave ratios empty, and indexing it below would go
        // out of range.
        ASSERT_FALSE(edge.empty()) << side;
        for (const QColor& background : backgrounds) {
            std::vector<double> ratios;
            for (const QRgb pixel : edge) {
                ratios.push_back(Appearance::contrastRatio(rgb(pixel), rgb(background.rgb())));
            }
            // nth_element puts at index size/10 the value that sorting in ascending order would
            // put there; with 250 edge pixels that is index 25, so at most 25 ratios may fall
            // below 3.
            std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10),
                             ratios.end());
            EXPECT_GE(ratios[ratios.size() / 10], 3.0) << side << " px on " << background.name().toStdString();
        }
    }
}

TEST_F(CalculatorWindowTest, KeepsEveryControlWholeAtAnySizeFromTheMinimumUp)
{
    const QSize smallest = window.minimumSize();
    EXPECT_TRUE(smallest.width() >= window.minimumSizeHint().width() &&
                smallest.height() >= window.minimumSizeHint().height());
    // Minimum, then large, then minimum again: the second minimum checks that the layout shrinks
    // back after growing, not only as first laid out.
    for (const QSize size : {smallest, QSize(900, 700), smallest}) {
        window.resize(size);
        QApplication::processEvents();
        for (QWidget* widget :
             std::initializer_list<QWidget*>{input, factor, squareRoot, prime, asFraction, reasonLine, result}) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << widget->objectName().toStdString();
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << widget->objectName().toStdString();
            EXPECT_TRUE(window.rect().contains(widget->geometry())) << widget->objectName().toStdString();
        }
    }
}

// The reason line shows the whole sentence at any size, however many lines
// it takes there, and keeps room for two, so that a shorter sentence leaves
// the layout where it was.
TEST_F(CalculatorWindowTest, ReasonLineShowsEveryLineAndKeepsRoomForTwo)
{
    // Two lines in the reason line's font is the least height it keeps for any sentence.
    const int twoLines = 2 * reasonLine->fontMetrics().lineSpacing();
    for (const QSize size : {window.minimumSize(), QSize(900, 700)}) {
        window.resize(size);
        // The inputs cover empty, integer, negative, non-integer and a long negative integer;
        // heightForWidth gives the height the sentence needs at the label's current width.
        for (const char* typed : {"", "72", "-72", "0.5", "-0.5", "-99999999999"}) {
            input->setText(typed);
            QApplication::processEvents();
            EXPECT_GE(reasonLine->height(), twoLines) << typed;
            EXPECT_GE(reasonLine->height(), reasonLine->heightForWidth(reasonLine->width())) << typed;
            EXPECT_TRUE(window.rect().contains(reasonLine->geometry())) << typed;
        }
    }
    // The longest sentence takes more than two lines in the smallest window.
    window.resize(window.minimumSize());
    QApplication::processEvents();
    // The longest sentence needs more than two lines here, so the loop above also checks a height
    // beyond the reserved room.
    EXPECT_GT(reasonLine->heightForWidth(reasonLine->width()), twoLines);
}

// The window's smallest size follows how far apart the reason line's lines
// are as laid out, whichever fonts draw the letters; where the line's own
// font draws them all, that is known without laying the line out, and must
// be the same.
TEST(ReasonLineTest, LinesAreAsFarApartAsTheSentenceLaidOut)
{
    const std::vector<std::pair<const char*, QString>> sentences = {
        {"English", "All four buttons are off because the field is not filled: type a number."},
        {"French, with accents", "Les quatre boutons sont inactifs car le champ est vide : saisissez un nombre."},
        {"Arabic", "الأزرار الأربعة معطلة لأن الحقل فارغ: اكتب رقمًا."},
        {"Hindi", "चारों बटन बंद हैं क्योंकि फ़ील्ड खाली है: कोई संख्या लिखें।"},
        {"Japanese", "欄が空なので、四つのボタンはすべて無効です。数を入力してください。"},
        {"Korean", "입력란이 비어 있어 네 버튼이 모두 꺼져 있습니다. 숫자를 입력하세요."},
    };
    for (const auto& [language, sentence] : sentences) {
        ReasonLine line;
        line.setText(sentence);
        QTextLayout layout(sentence, line.font());
        layout.beginLayout();
        const QTextLine laidOut = layout.createLine();
        layout.endLayout();
        // The expected spacing is the larger of the font's own line spacing and the laid-out
        // line's height rounded up, so a fallback font with taller lines raises it.
        const int expected = std::max(line.fontMetrics().lineSpacing(), static_cast<int>(std::ceil(laidOut.height())));
        EXPECT_EQ(line.lineSpacing(), expected) << language;
    }
}

TEST_F(CalculatorWindowTest, FollowsTheDesktopPalette)
{
    // The palette is saved so that it can be put back at the end, and later tests start with the
    // palette they had.
    const QPalette previous = QApplication::palette();
    QPalette dark = previous;
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    dark.setColor(QPalette::Base, QColor(24, 24, 24));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    for (QWidget* widget : std::initializer_list<QWidget*>{&window, input, factor, result}) {
        // An empty style sheet, with each role matching the application's palette, shows the
        // widget takes its colours from the desktop palette as it changes.
        EXPECT_TRUE(widget->styleSheet().isEmpty()) << widget->objectName().toStdString();
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::Text, QPalette::ButtonText}) {
            EXPECT_EQ(widget->palette().color(role), dark.color(role)) << widget->objectName().toStdString();
        }
    }
    QApplication::setPalette(previous);
    QApplication::processEvents();
}

TEST_F(CalculatorWindowTest, ClosingTheWindowEndsTheEventLoop)
{
    // A zero-delay single shot runs only once exec has started the event loop, so the close
    // happens inside the loop it should end.
    QTimer::singleShot(0, &window, &QWidget::close);
    // Ends the loop with a different status should the close not do so.
    // The window as context cancels it when the test ends.
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(2); });
    // exec returns 0 when closing the window quits the application; the fallback timer would make
    // it return 2.
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
