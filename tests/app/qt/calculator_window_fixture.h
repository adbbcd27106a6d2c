#pragma once

// The real calculator window, shown on Qt's offscreen platform, with its
// controls found by object name. Every test gets a fresh one, in the C
// locale unless the test asks for another.

#include "app/qt/calculator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The application's locale, which the window reads numbers in, for as long
// as this lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous;
};

// The variables that choose the language and the numbers' locale, as a
// session sets them, for as long as this lives: those given, and none of
// the others.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
            unsetenv(name);
        }
        for (const auto& [name, value] : values) {
            setenv(name, value, 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

// One of the window's widgets, found by its object name.
template <typename Widget>
Widget* windowControl(QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The real calculator window, in the catalog's language, shown, with the
// focus in its entry field and its controls found by object name.
class ShownCalculatorWindow {
protected:
    explicit ShownCalculatorWindow(const Catalog& catalog = englishCatalog()) : window(catalog)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        input->setFocus();
    }

    template <typename Widget>
    Widget* control(const char* name)
    {
        return windowControl<Widget>(window, name);
    }

    std::array<QPushButton*, 4> buttons() { return {factor, squareRoot, prime, asFraction}; }

    CalculatorWindow window;
    QLineEdit* input = control<QLineEdit>("inputField");
    QPlainTextEdit* result = control<QPlainTextEdit>("resultView");
    QPushButton* factor = control<QPushButton>("factorButton");
    QPushButton* squareRoot = control<QPushButton>("squareRootButton");
    QPushButton* prime = control<QPushButton>("primeButton");
    QPushButton* asFraction = control<QPushButton>("asFractionButton");
    QLabel* numberLabel = control<QLabel>("inputLabel");
    QLabel* reasonLine = control<QLabel>("reasonLine");
};

// Sets the application's locale before the window is made, as a base
// constructed before it.
struct LocaleFirst {
    ScopedLocale locale;
};

// The window in English, reading numbers in the C locale unless the test
// asks for another.
class CalculatorWindowTest : public testing::Test, private LocaleFirst, protected ShownCalculatorWindow {
protected:
    explicit CalculatorWindowTest(const QLocale& inLocale = QLocale::c()) : LocaleFirst{ScopedLocale(inLocale)} {}
};
