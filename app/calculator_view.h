#pragma once

// The calculator view interface: the operations the Controller needs of the
// window's controls, and nothing else. A Qt window and an in-memory view
// both implement it; the Controller sees only these classes.

#include "app/number_symbols.h"

#include <cstdint>
#include <memory>
#include <string>

class NumberFormatter;

// When a screen reader is told a new accessible description at once: only
// when it differs from the one it replaces (the reasons, which change with
// the text), or even when it is the same (a refusal, which is news each
// time). A view whose screen readers may not say a refusal told as a
// description can say it without making it the description, which then
// keeps the reasons, and say them again when they come back after it.
enum class Telling { IfChanged, Always };

class TextField {
public:
    virtual ~TextField() = default;

    // The text exactly as typed.
    virtual std::string stringValue() const = 0;
    // The whole part, truncated toward zero and saturated to 32 bits; 0 for
    // a text without digits.
    virtual int32_t intValue() const = 0;
    // The text rounded to single precision; 0 for a text without digits.
    virtual float floatValue() const = 0;
    // The field keeps the formatter, and accepts only text it allows.
    virtual void setFormatter(std::unique_ptr<NumberFormatter> formatter) = 0;
    // The separators the field shows and reads numbers with: the locale's.
    virtual NumberSymbols numberSymbols() const = 0;
    // What assistive technology reads out about the field, besides its name
    // and its text, when the field gets the focus; a screen reader also says
    // it at once as the telling asks.
    virtual void setAccessibleDescription(const std::string& description, Telling telling) = 0;
    // The hint the empty field shows.
    virtual void setPlaceholderString(const std::string& placeholder) = 0;
};

class PushButton {
public:
    virtual ~PushButton() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual void setToolTip(const std::string& toolTip) = 0;
};

class TextView {
public:
    virtual ~TextView() = default;

    // Replaces the whole text. The result area also says each text to screen
    // readers at once; the reason line leaves that to the entry field's
    // description.
    virtual void setString(const std::string& text) = 0;
};
