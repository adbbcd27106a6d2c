// The window for screen-reader users: the reason line as the field's
// accessible description and as the status line, what is announced, the
// field's text as assistive technology reads it, and what an edit tells, no
// more than a plain field and what changed.

#include "calculator_window_fixture.h"

#include "app/qt/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMetaEnum>
#include <QtGlobal>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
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

    const std::vector<Event>& all() const { return recorded(); }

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
        // A description is told with the text it changed to.
        if (auto* widget = qobject_cast<QWidget*>(event->object());
            widget != nullptr && event->type() == QAccessible::DescriptionChanged) {
            text = widget->accessibleDescription();
        }
        // A notification says its name as it is when it shows.
        if (auto* notice = dynamic_cast<AnnouncerNotice*>(event->object());
            notice != nullptr && event->type() == QAccessible::ObjectShow) {
            text = notice->accessibleName();
        }
        recorded().push_back({event->object(), event->type(), text});
    }
};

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
    const QString refusal =
        "“a” is not a number: only digits, one decimal separator and a leading minus can be entered.";
    QTest::keyClicks(input, "7");
    QTest::mouseClick(prime, Qt::LeftButton);
    QTest::mouseClick(prime, Qt::LeftButton);
    QTest::keyClicks(input, "a");
    QTest::keyClicks(input, "a");
    QTest::keyClicks(input, "2");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's bridge sends a changed description with its text, which screen
    // readers say; the rest is announced: the answers, the refusals, and the
    // reasons the line turns back to after them.
    const std::vector<QString> expected = {"Yes", "Yes", refusal, refusal, integer};
    EXPECT_EQ(events.of(input, QAccessible::DescriptionChanged).size(), 1U);
#else
    const std::vector<QString> expected = {integer, "Yes", "Yes", refusal, refusal, integer};
#endif
    EXPECT_EQ(events.announced(), expected);
}

// A window made while a screen reader listens announces nothing as it is
// built or shown: the focus reads the field with its description, which
// says the first reasons; said besides, they would be heard twice.
TEST(CalculatorWindowStartTest, NothingIsAnnouncedUntilTheUserDoesSomething)
{
    const ScopedLocale locale(QLocale::c());
    const AccessibilityEvents events;
    CalculatorWindow window(englishCatalog());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* input = windowControl<QLineEdit>(window, "inputField");
    input->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(events.announced(), std::vector<QString>{});
    EXPECT_EQ(input->accessibleDescription(),
              "All four buttons are off because the field is not filled: type a number.");
    // The first thing the user does is told.
    QTest::keyClicks(input, "a");
    EXPECT_FALSE(events.announced().empty());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A screen reader may say a changed description only when it is not too like
// the one it last took (Orca 51 does), and one refusal is always like
// another: refusals are announced, each one, and the description keeps the
// reasons, which are announced again when the line turns back to them.
TEST_F(CalculatorWindowTest, EveryRefusalIsAnnouncedAndTheDescriptionKeepsTheReasons)
{
    const QString integer = "As Fraction is off because the number is an integer: type a decimal, such as 0.75.";
    const QString refusal = " is not a number: only digits, one decimal separator and a leading minus can be entered.";
    QTest::keyClicks(input, "7");
    const AccessibilityEvents events;
    QTest::keyClicks(input, "a");
    EXPECT_EQ(reasonLine->text(), "“a”" + refusal);
    EXPECT_EQ(input->accessibleDescription(), integer);
    QApplication::clipboard()->setText("12abc");
    QTest::keySequence(input, QKeySequence::Paste);
    QTest::keyClicks(input, "2");
    const std::vector<QString> expected = {"“a”" + refusal, "“12abc”" + refusal, integer};
    EXPECT_EQ(events.announced(), expected);
    EXPECT_TRUE(events.of(input, QAccessible::DescriptionChanged).empty());
    EXPECT_EQ(reasonLine->text(), integer);
}
#endif

// What an edit tells assistive technology: what a plain line edit tells of
// the same edit, and besides what Qt tells for each thing that changed: a
// button turned on or off (as a plain button tells it), the field's
// description, the status line's sentence, and, with Qt before 6.8, the
// notice that says the new sentence. Nothing more, so that no later change
// can flood a screen reader.
TEST_F(CalculatorWindowTest, AnEditTellsWhatAPlainFieldTellsAndWhatChangedNoMore)
{
    QWidget plainWindow;
    auto* plain = new QLineEdit(&plainWindow);
    auto* plainButton = new QPushButton("Plain", &plainWindow);
    plainButton->move(0, 40);
    plainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plainWindow));
    // What a plain button tells when it is turned off and on again: one
    // state change each time with older Qt, two with Qt 6.11.
    std::size_t plainButtonEvents = 0;
    {
        const AccessibilityEvents events;
        plainButton->setEnabled(false);
        plainButton->setEnabled(true);
        for (const auto& event : events.all()) {
            plainButtonEvents += event.object == plainButton && event.type == QAccessible::StateChanged ? 1U : 0U;
        }
    }
    ASSERT_GT(plainButtonEvents, 0U);
    ASSERT_EQ(plainButtonEvents % 2, 0U);
    const std::size_t eventsPerButtonChange = plainButtonEvents / 2;

    struct Step {
        const char* name;
        std::function<void(QLineEdit*)> edit;
    };
    const auto typed = [](const char* text) { return [text](QLineEdit* field) { QTest::keyClicks(field, text); }; };
    const Step steps[] = {
        {"typing 7", typed("7")},
        {"typing 2", typed("2")},
        {"typing 3", typed("3")},
        {"typing a point", typed(".")},
        {"typing 5", typed("5")},
        // The field puts in 1000; so does the plain field, given that.
        {"pasting 1,000 over it",
         [this](QLineEdit* field) {
             field->selectAll();
             QApplication::clipboard()->setText(field == input ? "1,000" : "1000");
             QTest::keySequence(field, QKeySequence::Paste);
         }},
        // Escape clears the entry field; a plain field cleared is its like.
        {"Escape",
         [this](QLineEdit* field) {
             if (field == input) {
                 QTest::keyClick(input, Qt::Key_Escape);
             } else {
                 field->clear();
             }
         }},
    };
    const auto isTextEvent = [](QAccessible::Event type) {
        return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
               type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved ||
               type == QAccessible::TextSelectionChanged || type == QAccessible::ValueChanged;
    };
    for (const Step& step : steps) {
        std::vector<bool> enabled;
        for (QPushButton* button : buttons()) {
            enabled.push_back(button->isEnabled());
        }
        const QString description = input->accessibleDescription();
        const QString reason = reasonLine->text();

        std::size_t plainTextEvents = 0;
        {
            plainWindow.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&plainWindow)) << step.name;
            plain->setFocus();
            const AccessibilityEvents events;
            step.edit(plain);
            QApplication::processEvents();
            for (const auto& event : events.all()) {
                plainTextEvents += event.object == plain && isTextEvent(event.type) ? 1U : 0U;
            }
        }
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << step.name;
        input->setFocus();
        const AccessibilityEvents events;
        step.edit(input);
        QApplication::processEvents();

        std::size_t changedButtons = 0;
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            changedButtons += buttons()[i]->isEnabled() != enabled[i] ? 1U : 0U;
        }
        const std::size_t changedDescription = input->accessibleDescription() != description ? 1U : 0U;
        const std::size_t changedReason = reasonLine->text() != reason ? 1U : 0U;
        std::size_t textEvents = 0;
        std::size_t buttonEvents = 0;
        std::size_t descriptionEvents = 0;
        std::size_t reasonEvents = 0;
        std::size_t noticeEvents = 0;
        std::vector<std::string> others;
        for (const auto& event : events.all()) {
            const auto* button = qobject_cast<QPushButton*>(event.object);
            if (event.object == input && isTextEvent(event.type)) {
                ++textEvents;
            } else if (button != nullptr && event.type == QAccessible::StateChanged) {
                ++buttonEvents;
            } else if (event.object == input && event.type == QAccessible::DescriptionChanged) {
                ++descriptionEvents;
            } else if (event.object == reasonLine && event.type == QAccessible::NameChanged) {
                ++reasonEvents;
            } else if (dynamic_cast<AnnouncerNotice*>(event.object) != nullptr) {
                ++noticeEvents;
            } else {
                others.push_back(QMetaEnum::fromType<QAccessible::Event>().valueToKey(event.type));
            }
        }
        EXPECT_EQ(textEvents, plainTextEvents) << step.name;
        EXPECT_EQ(buttonEvents, eventsPerButtonChange * changedButtons) << step.name;
        EXPECT_EQ(descriptionEvents, changedDescription) << step.name;
        EXPECT_EQ(reasonEvents, changedReason) << step.name;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        EXPECT_EQ(noticeEvents, 0U) << step.name;
#else
        // The notice that says the new sentence: its name, and its showing.
        EXPECT_LE(noticeEvents, 2 * changedDescription) << step.name;
#endif
        EXPECT_TRUE(others.empty()) << step.name << ": " << others.size() << " more, the first "
                                    << (others.empty() ? "" : others.front());
    }
}

} // namespace
