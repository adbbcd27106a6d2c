#pragma once

// Where the keyboard focus goes when a button is pressed, as on any desktop:
// a press by keyboard (Space or Enter on the focused button) leaves it on
// the button and a mnemonic leaves it where it was, while a click with the
// mouse gives it to the entry field, so that typing goes on. The focus moves
// before the click runs its action, so that nothing a screen reader says of
// the field cuts the answer short.

#include <QAbstractButton>
#include <QObject>

class FocusAfterClick : public QObject {
public:
    FocusAfterClick(QWidget* field, QObject* parent) : QObject(parent), _field(field) {}

    void watch(QAbstractButton* button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _field;
};
