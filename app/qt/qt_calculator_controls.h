#pragma once

// The calculator view interface over Qt widgets: each class forwards to one
// widget it does not own, converting between std::string and QString.

#include "app/calculator_view.h"
#include "app/qt/announcer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include <string>

// Over any widget with a "text" property: the entry field (a NumberLineEdit,
// which also takes the formatter) or a label. Numbers are read with the
// separators of the application's locale, QLocale(), which is the system's
// unless a test sets another.
class QtTextField : public TextField {
public:
    // The announcer says changed descriptions where Qt's bridge cannot;
    // none for a field that has no description.
    explicit QtTextField(QWidget* control, const Announcer* announcer = nullptr);

    std::string stringValue() const override { return readings().string; }
    int32_t intValue() const override { return readings().intValue; }
    float floatValue() const override { return readings().floatValue; }
    // A NumberLineEdit refuses edits the formatter does not accept; other
    // widgets take no input and ignore it.
    void setFormatter(std::unique_ptr<NumberFormatter> formatter) override;
    NumberSymbols numberSymbols() const override { return _symbols; }
    void setAccessibleDescription(const std::string& description, Telling telling) override;
    // Only a line edit shows one.
    void setPlaceholderString(const std::string& placeholder) override;

private:
    // The text and what it reads as, kept until the text changes: one text
    // change reads the field several times, and a text can be 32767
    // characters long.
    struct Readings {
        QString text;
        std::string string;
        int32_t intValue = 0;
        float floatValue = 0.0F;
    };

    const Readings& readings() const;

    QWidget* _control;
    const Announcer* _announcer;
    NumberSymbols _symbols;
    mutable Readings _readings;
    // Whether the last thing told was a refusal, said without becoming the
    // description.
    bool _refusalShown = false;
};

class QtPushButton : public PushButton {
public:
    explicit QtPushButton(QAbstractButton* button) : _button(button) {}

    void setEnabled(bool enabled) override { _button->setEnabled(enabled); }
    void setToolTip(const std::string& toolTip) override;

private:
    QAbstractButton* _button;
};

// The result area. Every answer set is also announced, since the focus is
// elsewhere when it comes.
class QtTextView : public TextView {
public:
    QtTextView(QPlainTextEdit* view, const Announcer* announcer) : _view(view), _announcer(announcer) {}

    void setString(const std::string& text) override;

private:
    QPlainTextEdit* _view;
    const Announcer* _announcer;
};

// A line of text shown as it is set: the reason line.
class QtLabelView : public TextView {
public:
    explicit QtLabelView(QLabel* label) : _label(label) {}

    void setString(const std::string& text) override { _label->setText(QString::fromStdString(text)); }

private:
    QLabel* _label;
};
