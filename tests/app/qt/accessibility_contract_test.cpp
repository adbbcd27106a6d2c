// What every control of the window offers assistive technology, compared
// with what Qt gives a plain widget of the same Qt class, set up alike and
// built beside it: the role, the interfaces, the states and the actions.
// The window's own accessible objects may add to that, never drop from it,
// and each difference is listed here with its reason.

#include "calculator_window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What an accessible object offers, each aspect as a set of names.
struct Offer {
    std::set<std::string> role;
    std::set<std::string> interfaces;
    std::set<std::string> states;
    std::set<std::string> actions;
    std::set<std::string> children;
};

using Aspect = std::set<std::string> Offer::*;

const std::vector<std::pair<const char*, Aspect>>& aspects()
{
    static const std::vector<std::pair<const char*, Aspect>> all = {
        {"role", &Offer::role},       {"interfaces", &Offer::interfaces}, {"states", &Offer::states},
        {"actions", &Offer::actions}, {"children", &Offer::children},
    };
    return all;
}

std::set<std::string> stateNames(const QAccessible::State& state)
{
    // Whether the keyboard focus is on a control, or its window is the
    // active one, is where the user is, not what the control offers;
    // focusable is compared.
    const std::vector<std::pair<const char*, bool>> bits = {
        {"disabled", state.disabled},
        {"selected", state.selected},
        {"focusable", state.focusable},
        {"pressed", state.pressed},
        {"checkable", state.checkable},
        {"checked", state.checked},
        {"checkStateMixed", state.checkStateMixed},
        {"readOnly", state.readOnly},
        {"hotTracked", state.hotTracked},
        {"defaultButton", state.defaultButton},
        {"expanded", state.expanded},
        {"collapsed", state.collapsed},
        {"busy", state.busy},
        {"expandable", state.expandable},
        {"marqueed", state.marqueed},
        {"animated", state.animated},
        {"invisible", state.invisible},
        {"offscreen", state.offscreen},
        {"sizeable", state.sizeable},
        {"movable", state.movable},
        {"selfVoicing", state.selfVoicing},
        {"selectable", state.selectable},
        {"linked", state.linked},
        {"traversed", state.traversed},
        {"multiSelectable", state.multiSelectable},
        {"extSelectable", state.extSelectable},
        {"passwordEdit", state.passwordEdit},
        {"hasPopup", state.hasPopup},
        {"modal", state.modal},
        {"invalid", state.invalid},
        {"editable", state.editable},
        {"multiLine", state.multiLine},
        {"selectableText", state.selectableText},
        {"supportsAutoCompletion", state.supportsAutoCompletion},
        {"searchEdit", state.searchEdit},
    };
    std::set<std::string> names;
    for (const auto& [name, set] : bits) {
        if (set) {
            names.insert(name);
        }
    }
    return names;
}

std::set<std::string> interfaceNames(QAccessibleInterface* accessible)
{
    const std::vector<std::pair<const char*, QAccessible::InterfaceType>> types = {
        {"Text", QAccessible::TextInterface},
        {"EditableText", QAccessible::EditableTextInterface},
        {"Value", QAccessible::ValueInterface},
        {"Action", QAccessible::ActionInterface},
        {"Image", QAccessible::ImageInterface},
        {"Table", QAccessible::TableInterface},
        {"TableCell", QAccessible::TableCellInterface},
        {"Hyperlink", QAccessible::HyperlinkInterface},
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        {"Selection", QAccessible::SelectionInterface},
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        {"Attributes", QAccessible::AttributesInterface},
#endif
    };
    std::set<std::string> names;
    for (const auto& [name, type] : types) {
        if (accessible->interface_cast(type) != nullptr) {
            names.insert(name);
        }
    }
    return names;
}

std::string roleName(QAccessible::Role role)
{
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
}

Offer offerOf(QAccessibleInterface* accessible)
{
    Offer offer{
        .role = {roleName(accessible->role())},
        .interfaces = interfaceNames(accessible),
        .states = stateNames(accessible->state()),
        .actions = {},
        .children = {},
    };
    if (QAccessibleActionInterface* actions = accessible->actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            offer.actions.insert(action.toStdString());
        }
    }
    for (int i = 0; i < accessible->childCount(); ++i) {
        offer.children.insert(std::to_string(i) + " " + roleName(accessible->child(i)->role()));
    }
    return offer;
}

// A plain widget of the Qt class the widget is, or derives from.
QWidget* plainTwin(const QWidget& widget, QWidget* parent)
{
    const std::map<std::string, std::function<QWidget*()>> makers = {
        {"QLineEdit", [parent] { return new QLineEdit(parent); }},
        {"QLabel", [parent] { return new QLabel(parent); }},
        {"QPushButton", [parent] { return new QPushButton(parent); }},
        {"QPlainTextEdit", [parent] { return new QPlainTextEdit(parent); }},
        {"QWidget", [parent] { return new QWidget(parent); }},
    };
    for (const QMetaObject* type = widget.metaObject(); type != nullptr; type = type->superClass()) {
        if (const auto maker = makers.find(type->className()); maker != makers.end()) {
            return maker->second();
        }
    }
    ADD_FAILURE() << "no plain widget for " << widget.metaObject()->className();
    return new QWidget(parent);
}

// Set up as the widget is: every property Qt's class has and lets be set.
void copyProperties(const QWidget& from, QWidget& to)
{
    const QMetaObject* type = to.metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.isWritable() && property.isReadable() && std::string_view(property.name()) != "visible") {
            property.write(&to, property.read(&from));
        }
    }
}

// The widget's children as a person or Designer made them, not the parts
// that Qt builds inside its own widgets (their names begin with "qt_").
std::vector<QWidget*> madeChildren(const QWidget& widget)
{
    std::vector<QWidget*> children;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().startsWith(QStringLiteral("qt_"))) {
            children.push_back(child);
        }
    }
    return children;
}

// Builds under twinParent a plain twin of each of the widget's made
// children, and theirs, pairing each widget with its twin.
void buildTwins(const QWidget& widget, QWidget* twinParent, std::vector<std::pair<QWidget*, QWidget*>>& pairs)
{
    for (QWidget* child : madeChildren(widget)) {
        QWidget* twin = plainTwin(*child, twinParent);
        copyProperties(*child, *twin);
        twin->setVisible(child->isVisibleTo(&widget));
        pairs.emplace_back(child, twin);
        buildTwins(*child, twin, pairs);
    }
}

// The window's controls as its interface file and code make them, each by
// name, and the notices an Announcer shows in the status line with Qt
// older than 6.8 (named "notice", having no name of their own), once a
// screen reader has needed them all. A control missing from the window, or
// one not listed, fails the test.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr int announcerNotices = 8;
#endif

std::multiset<std::string> expectedControls()
{
    std::multiset<std::string> controls = {"CalculatorWindow", "inputLabel",       "inputField",  "squareRootField",
                                           "factorButton",     "squareRootButton", "primeButton", "asFractionButton",
                                           "reasonLine",       "resultView"};
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (int notice = 0; notice < announcerNotices; ++notice) {
        controls.insert("notice");
    }
#endif
    return controls;
}

// A difference the window's own accessible objects make on purpose.
struct AllowedDifference {
    const char* control;
    const char* aspect;
    // What the control has that the plain widget lacks, and the reverse.
    std::set<std::string> added;
    std::set<std::string> dropped;
    const char* reason;
};

const std::vector<AllowedDifference> allowedDifferences = {
    {"CalculatorWindow",
     "role",
     {"Window"},
     {"Client"},
     "the window is a window (a frame) named by its title, as screen readers list and announce windows; Qt makes "
     "any plain QWidget a client area"},
    {"CalculatorWindow", "children", {"7 StatusBar"}, {"7 StaticText"}, "the reason line is the status line, as below"},
    {"reasonLine",
     "role",
     {"StatusBar"},
     {"StaticText"},
     "the line says why buttons are off and what was refused: the window's status line, which screen readers "
     "read when asked for the status"},
    {"reasonLine",
     "interfaces",
     {"Text"},
     {},
     "the sentence as text too, so that a screen reader reading the line as an object, not only its name, says it"},
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    {"reasonLine",
     "children",
     {"0 Notification", "1 Notification", "2 Notification", "3 Notification", "4 Notification", "5 Notification",
      "6 Notification", "7 Notification"},
     {"0 Client", "1 Client", "2 Client", "3 Client", "4 Client", "5 Client", "6 Client", "7 Client"},
     "older Qt has no announcements: the eight notices that say answers and refusals in turn are the status "
     "line's children"},
    {"notice",
     "role",
     {"Notification"},
     {"Client"},
     "an empty widget whose name is the message, shown so that a screen reader says it"},
#endif
};

// The part of the difference in one aspect that no allowed difference
// explains, as "+added" and "-dropped".
std::set<std::string> unexplained(const std::string& control, const char* aspect, const std::set<std::string>& window,
                                  const std::set<std::string>& plain)
{
    std::set<std::string> added;
    std::set<std::string> dropped;
    for (const std::string& item : window) {
        if (!plain.contains(item)) {
            added.insert(item);
        }
    }
    for (const std::string& item : plain) {
        if (!window.contains(item)) {
            dropped.insert(item);
        }
    }
    for (const AllowedDifference& allowed : allowedDifferences) {
        if (allowed.control == control && std::string_view(allowed.aspect) == aspect) {
            std::erase_if(added, [&](const std::string& item) { return allowed.added.contains(item); });
            std::erase_if(dropped, [&](const std::string& item) { return allowed.dropped.contains(item); });
        }
    }
    std::set<std::string> difference;
    for (const std::string& item : added) {
        difference.insert("+" + item);
    }
    for (const std::string& item : dropped) {
        difference.insert("-" + item);
    }
    return difference;
}

std::string nameOf(const QWidget& control)
{
    return control.objectName().isEmpty() ? "notice" : control.objectName().toStdString();
}

template <typename Items>
std::string joined(const Items& items)
{
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : " ") + item;
    }
    return text;
}

class AccessibilityContractTest : public CalculatorWindowTest {
protected:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The notices are made as a screen reader first needs them: with one
    // listening, as many refusals as there are notices make them all.
    void SetUp() override
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
        for (int notice = 0; notice < announcerNotices; ++notice) {
            QTest::keyClick(input, Qt::Key_A);
        }
        platform->setActive(false);
    }
#endif

    // Every control of the window against its twin, in a window of the
    // same size shown beside it; the controls are those listed above.
    void expectEveryControlOffersWhatQtGives()
    {
        QWidget twinWindow;
        copyProperties(window, twinWindow);
        twinWindow.resize(window.size());
        std::vector<std::pair<QWidget*, QWidget*>> pairs = {{&window, &twinWindow}};
        buildTwins(window, &twinWindow, pairs);
        twinWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&twinWindow));
        std::multiset<std::string> controls;
        for (const auto& [control, twin] : pairs) {
            controls.insert(nameOf(*control));
        }
        EXPECT_EQ(joined(controls), joined(expectedControls())) << "the window's controls";

        for (const auto& [control, twin] : pairs) {
            const std::string name = nameOf(*control);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(twin);
            ASSERT_NE(accessible, nullptr) << name;
            ASSERT_NE(plain, nullptr) << name;
            const Offer offer = offerOf(accessible);
            const Offer plainOffer = offerOf(plain);
            for (const auto& [aspect, member] : aspects()) {
                EXPECT_EQ(joined(unexplained(name, aspect, offer.*member, plainOffer.*member)), "")
                    << name << "'s " << aspect << ": " << joined(offer.*member) << " where Qt gives "
                    << joined(plainOffer.*member);
            }
        }
    }
};

TEST_F(AccessibilityContractTest, EveryControlOffersWhatQtGivesItsPlainWidget)
{
    expectEveryControlOffersWhatQtGives();
}

// The states that follow what the field holds and what is pressed.
TEST_F(AccessibilityContractTest, EveryControlOffersWhatQtGivesWithAnAnswerShownAndTheFieldReadOnly)
{
    QTest::keyClicks(input, "72");
    QTest::mouseClick(squareRoot, Qt::LeftButton);
    input->selectAll();
    expectEveryControlOffersWhatQtGives();
    input->setReadOnly(true);
    expectEveryControlOffersWhatQtGives();
}

} // namespace
