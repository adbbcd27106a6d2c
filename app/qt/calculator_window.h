#pragma once

// The calculator's window: loads the interface definition, binds its
// controls to the one Controller and routes the widgets' events to it. It
// makes no decision of its own; every behaviour is the Controller's, but for
// what belongs to the widgets: the keyboard focus after a press, Escape,
// which clears the entry field, copying the answer, and the window's
// smallest size, which grows with longer captions and larger text.

#include "app/controller.h"
#include "app/qt/announcer.h"
#include "app/qt/qt_calculator_controls.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CalculatorWindow;
}

class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    // The Controller takes its texts from the catalog, which must outlive
    // the window; the interface file's texts come from the application's
    // translators.
    explicit CalculatorWindow(const Catalog& catalog = englishCatalog(), QWidget* parent = nullptr);
    ~CalculatorWindow() override;

private:
    // The window's widgets seen through the calculator view interface, named
    // like the Controller's fields.
    struct Controls {
        QtTextField inputField;
        QtTextField squareRootField;
        QtTextView resultView;
        QtPushButton factorButton;
        QtPushButton squareRootButton;
        QtPushButton primeButton;
        QtPushButton asFractionButton;
        QtLabelView reasonView;
    };

protected:
    void changeEvent(QEvent* event) override;

private:
    // A press of the button runs the action.
    void connectAction(QAbstractButton* button, void (Controller::*action)());
    // The interface file's smallest size fits the English captions at the
    // usual text size; longer ones in another language, or larger text,
    // widen and heighten it, every control whole.
    void fitMinimumSize();

    std::unique_ptr<Ui::CalculatorWindow> ui;
    QSize designedMinimum;
    Announcer announcer;
    Controls controls;
    Controller controller;
};
