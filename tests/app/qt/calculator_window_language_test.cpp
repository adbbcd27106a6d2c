// The window in a German and in an Arabic session: the language comes from
// the environment, and the catalogs, the program's and Qt's, are loaded and
// given to the application before the window is made, as the program does.

#include "app/qt/translations.h"
#include "calculator_window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What the window must say in one language.
struct Language {
    const char* lang;
    const char* locale;
    Qt::LayoutDirection direction;
    const char* title;
    std::vector<const char*> captions;
    const char* placeholder;
    // With 72 typed.
    const char* asFractionToolTip;
    const char* reasonFor72;
    // With 0.5 typed: three buttons named as a list.
    const char* reasonForAHalf;
    // After an "a" was typed on 72.
    const char* refusal;
    // Prime of 7.
    const char* yes;
    // The entry field's context menu.
    const char* paste;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.lang;
}

// Gives the application the translations before the window is made.
struct InstalledTranslations {
    InstalledTranslations() { translations.install(); }
    Translations translations;
};

// The session's language, its numbers' locale and the translations, set
// before the window is made, as a base constructed before it.
struct LanguageFirst {
    explicit LanguageFirst(const Language& language)
        : environment({{"LANG", language.lang}}),
          locale(QLocale(QString::fromLatin1(language.locale)))
    {
    }

    ScopedEnvironment environment;
    ScopedLocale locale;
    InstalledTranslations installed;
};

class CalculatorWindowInALanguage : public testing::TestWithParam<Language>,
                                    private LanguageFirst,
                                    protected ShownCalculatorWindow {
protected:
    CalculatorWindowInALanguage() : LanguageFirst(GetParam()), ShownCalculatorWindow(installed.translations.catalog())
    {
    }
    ~CalculatorWindowInALanguage() override
    {
        // Qt's translators leave with the window; the next test starts in
        // English, left to right.
        QCoreApplication::processEvents();
    }

    // Typing cannot reach every locale's decimal separator; a text set
    // from code updates the window as typing does.
    void enter(const QString& text) { input->setText(text); }

    // The horizontal position of the caret before the character at index.
    static int caretX(QLineEdit* field, int index)
    {
        field->setCursorPosition(index);
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    }
    static int caretX(QPlainTextEdit* view, int index)
    {
        QTextCursor cursor(view->document());
        cursor.setPosition(index);
        return view->cursorRect(cursor).center().x();
    }

    // The leftmost and rightmost columns the widget draws the last line of
    // its text in.
    static std::pair<int, int> lastLineInk(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        widget->render(&image);
        const auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                bottom = inked(x, y) ? y : bottom;
            }
        }
        int left = image.width();
        int right = -1;
        for (int y = std::max(0, bottom - widget->fontMetrics().height() + 1); y <= bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (inked(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return {left, right};
    }
};

TEST_P(CalculatorWindowInALanguage, SpeaksTheLanguageWholly)
{
    const Language& language = GetParam();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(language.title));
    // Assistive technology lists and announces the window by its title.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QString::fromUtf8(language.title));
    const std::vector<QString> captions = {numberLabel->text(), factor->text(), squareRoot->text(), prime->text(),
                                           asFraction->text()};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(captions[i], QString::fromUtf8(language.captions.at(i)));
    }
    EXPECT_EQ(input->placeholderText(), QString::fromUtf8(language.placeholder));

    enter(QStringLiteral("72"));
    EXPECT_EQ(asFraction->toolTip(), QString::fromUtf8(language.asFractionToolTip));
    EXPECT_EQ(reasonLine->text(), QString::fromUtf8(language.reasonFor72));
    EXPECT_EQ(input->accessibleDescription(), reasonLine->text());

    QTest::keyClicks(input, QStringLiteral("a"));
    EXPECT_EQ(reasonLine->text(), QString::fromUtf8(language.refusal)) << reasonLine->text().toStdString();

    enter(QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(reasonLine->text(), QString::fromUtf8(language.reasonForAHalf)) << reasonLine->text().toStdString();

    enter(QStringLiteral("7"));
    prime->click();
    EXPECT_EQ(result->toPlainText(), QString::fromUtf8(language.yes));

    const std::unique_ptr<QMenu> menu(input->createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions()) {
        actions.append(action->text().section(u'\t', 0, 0));
    }
    EXPECT_TRUE(actions.contains(QString::fromUtf8(language.paste))) << actions.join(u'|').toStdString();
}

TEST_P(CalculatorWindowInALanguage, MirrorsInItsDirectionButWritesNumbersLeftToRight)
{
    const Language& language = GetParam();
    EXPECT_EQ(window.layoutDirection(), language.direction);
    // Factor comes first in the reading direction.
    const bool factorRightmost = factor->x() > asFraction->x();
    EXPECT_EQ(factorRightmost, language.direction == Qt::RightToLeft);

    // The sentence's last line, shorter than the label, starts where the
    // language starts.
    enter(QStringLiteral("72"));
    const auto [left, right] = lastLineInk(reasonLine);
    ASSERT_LT(right - left, reasonLine->width() * 9 / 10) << "the last line leaves room to see its side";
    const bool startsRight = reasonLine->width() - 1 - right < left;
    EXPECT_EQ(startsRight, language.direction == Qt::RightToLeft);

    enter(QStringLiteral("-5"));
    EXPECT_LT(caretX(input, 0), caretX(input, 2)) << "the minus sign stands left of the 5";
    enter(QStringLiteral("-0") + QLocale().decimalPoint() + QStringLiteral("75"));
    asFraction->click();
    ASSERT_EQ(result->toPlainText(), QStringLiteral("-3/4"));
    EXPECT_LT(caretX(result, 0), caretX(result, 4)) << "the answer reads from the left";
}

INSTANTIATE_TEST_SUITE_P(
    GermanAndArabic, CalculatorWindowInALanguage,
    testing::Values(
        Language{
            .lang = "de_DE.UTF-8",
            .locale = "de_DE",
            .direction = Qt::LeftToRight,
            .title = "Zahlenwerkzeug",
            .captions = {"&Zahl:", "&Faktorisieren", "&Wurzel", "&Primzahl?", "Als &Bruch"},
            .placeholder = "Geben Sie eine Zahl ein, etwa 72 oder 0,75",
            .asFractionToolTip = "Zahl als Bruch darstellen. (Deaktiviert, weil die Zahl ganzzahlig ist.)",
            .reasonFor72 = "Die Schaltfläche Als Bruch ist deaktiviert, weil die Zahl ganzzahlig ist: Geben Sie eine "
                           "Dezimalzahl ein, etwa 0,75.",
            .reasonForAHalf = "Die Schaltflächen Faktorisieren, Wurzel und Primzahl sind deaktiviert, weil die Zahl "
                              "nicht ganzzahlig ist: Geben Sie eine ganze Zahl ein.",
            .refusal = "„a“ ist keine Zahl: Eingeben lassen sich nur Ziffern, ein Dezimaltrennzeichen und ein "
                       "vorangestelltes Minuszeichen.",
            .yes = "Ja",
            .paste = "Einf&ügen",
        },
        Language{
            .lang = "ar_EG.UTF-8",
            .locale = "ar_EG",
            .direction = Qt::RightToLeft,
            .title = "أداة الأعداد",
            .captions = {"ال&عدد:", "&تحليل", "ال&جذر التربيعي", "&أولي؟", "&ككسر"},
            .placeholder = "اكتب عددًا، مثل \u206872\u2069 أو \u20680٫75\u2069",
            .asFractionToolTip = "حوّل العدد إلى كسر. (معطّل لأن العدد صحيح.)",
            .reasonFor72 = "ككسر: معطّل لأن العدد صحيح، فاكتب عددًا عشريًا مثل \u20680٫75\u2069.",
            .reasonForAHalf = "تحليل والجذر التربيعي وأولي: معطّلة لأن العدد ليس صحيحًا، فاكتب عددًا صحيحًا.",
            // The quotation marks are the paragraph's, right to left; the
            // quotation keeps its own direction.
            .refusal = "”\u2068a\u2069“ ليس عددًا: لا يمكن إدخال إلا الأرقام وفاصلة عشرية واحدة وعلامة سالب في البداية.",
            .yes = "نعم",
            .paste = "أل&صق",
        }));

// Every language's captions and sentences fit the window at its smallest.
// The application's font at this many times its size, for as long as this
// lives: the desktop's Large Text, or a user's larger font.
class ScopedTextScale {
public:
    explicit ScopedTextScale(double scale)
    {
        QFont larger = previous;
        larger.setPointSizeF(previous.pointSizeF() * scale);
        QApplication::setFont(larger);
    }
    ~ScopedTextScale() { QApplication::setFont(previous); }
    ScopedTextScale(const ScopedTextScale&) = delete;
    ScopedTextScale& operator=(const ScopedTextScale&) = delete;

private:
    QFont previous = QApplication::font();
};

// In every language, at the desktop's text size and at twice it: the window
// opens showing everything on a 1280 x 800 screen, and at its smallest no
// caption, placeholder or reason is cut, elided or overlaps another control.
class CalculatorWindowInEveryLanguage : public testing::TestWithParam<double> {};

TEST_P(CalculatorWindowInEveryLanguage, KeepsEveryControlWholeAtItsMinimumSize)
{
    const ScopedTextScale scale(GetParam());
    for (const char* language : {NUMBER_TOOL_LANGUAGES}) {
        const std::string lang = std::string(language) + ".UTF-8";
        const ScopedEnvironment environment({{"LANG", lang.c_str()}});
        const InstalledTranslations installed;
        ASSERT_NE(&installed.translations.catalog(), &englishCatalog()) << language;
        CalculatorWindow window(installed.translations.catalog());
        window.show();
        QApplication::processEvents();
        EXPECT_LE(window.frameGeometry().width(), 1280) << language;
        EXPECT_LE(window.frameGeometry().height(), 800) << language;
        window.resize(window.minimumSize());
        QApplication::processEvents();
        std::vector<const QWidget*> controls;
        for (const char* name : {"inputLabel", "inputField", "squareRootField", "factorButton", "squareRootButton",
                                 "primeButton", "asFractionButton", "reasonLine", "resultView"}) {
            const auto* widget = window.findChild<QWidget*>(name);
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << language << ": " << name;
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << language << ": " << name;
            EXPECT_TRUE(window.rect().contains(widget->geometry())) << language << ": " << name;
            if (!widget->isVisible()) {
                continue;
            }
            for (const QWidget* other : controls) {
                EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                    << language << ": " << name << " overlaps " << other->objectName().toStdString();
            }
            controls.push_back(widget);
        }
        // Every reason whole, the longest among them.
        const auto* reasonLine = window.findChild<QLabel*>("reasonLine");
        auto* field = window.findChild<QLineEdit*>("inputField");
        for (const char* typed : {"", "72", "0.5", "-0.5", "-72", "99999999999"}) {
            field->setText(typed);
            QApplication::processEvents();
            EXPECT_GE(reasonLine->height(), reasonLine->heightForWidth(reasonLine->width()))
                << language << ", " << typed << ": " << reasonLine->text().toStdString();
        }
        field->clear();
        // The field's hint is drawn whole, not elided.
        const QRect textArea = field->rect().marginsRemoved(field->textMargins());
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), textArea.width() - 8)
            << language << ": the placeholder \"" << field->placeholderText().toStdString() << "\"";
        if (GetParam() == 1.0) {
            for (const char* name : {"factorButton", "squareRootButton", "primeButton", "asFractionButton"}) {
                const auto* button = window.findChild<QWidget*>(name);
                EXPECT_GE(button->width(), 24) << name;
                EXPECT_GE(button->height(), 24) << name;
            }
        }
    }
}

// What a text looks like as drawn: for each font that draws a part of it,
// that font's family and whether it drew a letter it lacks (glyph 0, the
// missing-glyph box).
struct DrawnRun {
    QString family;
    bool missingGlyph;
};

std::vector<DrawnRun> drawnRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    std::vector<DrawnRun> runs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        runs.push_back({run.rawFont().familyName(), std::find(glyphs.begin(), glyphs.end(), 0U) != glyphs.end()});
    }
    return runs;
}

// Every text of every language is drawn with fonts that have its letters.
// Where NUMBER_TOOL_CJK_FONT names a family, as in the run where it is the
// one font for Chinese, Japanese and Korean, their letters come from it.
TEST(CalculatorWindowInEveryLanguage, DrawsEveryLetterWithAFontThatHasIt)
{
    const char* cjkFont = std::getenv("NUMBER_TOOL_CJK_FONT");
    for (const char* language : {NUMBER_TOOL_LANGUAGES}) {
        const std::string lang = std::string(language) + ".UTF-8";
        const ScopedEnvironment environment({{"LANG", lang.c_str()}});
        const InstalledTranslations installed;
        CalculatorWindow window(installed.translations.catalog());
        auto* field = window.findChild<QLineEdit*>("inputField");
        const auto* reasonLine = window.findChild<QLabel*>("reasonLine");
        std::vector<std::pair<const QWidget*, QString>> texts = {{&window, window.windowTitle()},
                                                                 {field, field->placeholderText()}};
        for (const auto* label : window.findChildren<QLabel*>()) {
            texts.emplace_back(label, label->text());
        }
        for (const auto* button : window.findChildren<QPushButton*>()) {
            texts.emplace_back(button, button->text());
            texts.emplace_back(button, button->toolTip());
        }
        for (const char* typed : {"72", "0.5", "-72", "99999999999"}) {
            field->setText(typed);
            texts.emplace_back(reasonLine, reasonLine->text());
            for (const auto* button : window.findChildren<QPushButton*>()) {
                texts.emplace_back(button, button->toolTip());
            }
        }
        const bool cjk = std::string_view(language).starts_with("ja") || std::string_view(language).starts_with("ko") ||
                         std::string_view(language).starts_with("zh");
        for (const auto& [widget, text] : texts) {
            for (const DrawnRun& run : drawnRuns(text, widget->font())) {
                EXPECT_FALSE(run.missingGlyph) << language << ": " << run.family.toStdString()
                                               << " lacks a letter of \"" << text.toStdString() << '"';
            }
            if (cjkFont == nullptr || !cjk) {
                continue;
            }
            // The text's ideographs, kana and hangul alone.
            QString eastAsian;
            for (const QChar c : text) {
                if (c.unicode() >= 0x2E80) {
                    eastAsian.append(c);
                }
            }
            for (const DrawnRun& run : drawnRuns(eastAsian, widget->font())) {
                EXPECT_TRUE(run.family.startsWith(QString::fromUtf8(cjkFont)))
                    << language << ": \"" << text.toStdString() << "\" is drawn in " << run.family.toStdString()
                    << ", not " << cjkFont;
            }
        }
    }
}

// GNOME's Large Text is 1.25.
INSTANTIATE_TEST_SUITE_P(TextSizes, CalculatorWindowInEveryLanguage, testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& size) {
                             return "Times" + std::to_string(static_cast<int>(size.param * 100)) + "Percent";
                         });

} // namespace
