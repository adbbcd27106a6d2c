// The calculator view interface backed by Qt widgets: each call forwarded to its widget, nothing decided.

#include "app/qt/qt_calculator_controls.h"

#include "app/number_formatter.h"
#include "app/qt/number_line_edit.h"
#include "app/text_reading.h"
#include "app/user_language.h"

#include <QLineEdit>
#include <QLocale>
#include <QtGlobal>

#include <optional>
#include <string>

namespace {

// A separator is one character; a locale that writes it with more (none
// known) falls back to the C locale's.
char32_t firstCharacter(const QString& text, char32_t fallback)
{
    const QList<uint> characters = text.toUcs4();
    return characters.size() == 1 ? characters.front() : fallback;
}

// The numeric locale the environment names, whatever the language: Qt's
// system locale takes the separators from it, but the group sizes from the
// language's locale, so that en_US texts with India's formats would group
// by threes. A locale the application set (as tests do) stands.
QLocale numbersLocale()
{
    if (QLocale() != QLocale::system()) {
        return {};
    }
    const std::optional<std::string> name = UserLanguage::numbersLocale(UserLanguage::Environment::current());
    return name ? QLocale(QString::fromStdString(*name)) : QLocale::c();
}

NumberSymbols localeSymbols()
{
    const QLocale locale = numbersLocale();
    const NumberSymbols c;
    NumberSymbols symbols{
        .decimalSeparator = firstCharacter(locale.decimalPoint(), c.decimalSeparator),
        .groupSeparator = firstCharacter(locale.groupSeparator(), c.groupSeparator),
    };
    // Qt tells the group sizes only by writing a number: "1,23,45,67,890"
    // in India, where the last group has three digits and the others two.
    const QStringList groups = locale.toString(1234567890LL).split(locale.groupSeparator());
    if (groups.size() >= 3) {
        symbols.lastGroupSize = static_cast<int>(groups.back().size());
        symbols.otherGroupSize = static_cast<int>(groups.at(groups.size() - 2).size());
    }
    return symbols;
}

} // namespace

QtTextField::QtTextField(QWidget* control, const Announcer* announcer)
    : _control(control),
      _announcer(announcer),
      _symbols(localeSymbols())
{
}

const QtTextField::Readings& QtTextField::readings() const
{
    const QString text = _control->property("text").toString();
    // An unchanged text shares its buffer with the kept copy, which makes
    // the common case a pointer comparison.
    if (text.isSharedWith(_readings.text) || text == _readings.text) {
        return _readings;
    }
    _readings.text = text;
    _readings.string = text.toStdString();
    _readings.intValue = TextReading::intValue(_readings.string);
    _readings.floatValue = TextReading::floatValue(_readings.string, _symbols);
    return _readings;
}

void QtTextField::setFormatter(std::unique_ptr<NumberFormatter> formatter)
{
    if (auto* field = qobject_cast<NumberLineEdit*>(_control)) {
        field->setFormatter(std::move(formatter));
    }
}

void QtTextField::setAccessibleDescription(const std::string& description, Telling telling)
{
    const QString text = QString::fromStdString(description);
    // From Qt 6.8 the bridge sends a changed description with its text, and
    // a screen reader says it for the focused field. But one refusal is
    // always like the one before, and newer screen readers (Orca 51) keep
    // quiet about a description too like the last one: a refusal is
    // announced instead, and the description keeps the reasons, which a
    // refusal leaves as they were. When the line turns back from a refusal
    // to the same reasons, they are announced again.
    constexpr bool bridgeSaysChanges = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    if (bridgeSaysChanges && _announcer != nullptr) {
        if (telling == Telling::Always) {
            _announcer->announce(text);
            _refusalShown = true;
            return;
        }
        if (_control->accessibleDescription() != text) {
            _control->setAccessibleDescription(text);
        } else if (_refusalShown) {
            _announcer->announce(text);
        }
        _refusalShown = false;
        return;
    }
    // Older bridges send a changed description without its text, which
    // screen readers cannot say: the announcer says it.
    const bool changed = _control->accessibleDescription() != text;
    if (changed) {
        _control->setAccessibleDescription(text);
    }
    if (_announcer != nullptr && (changed || telling == Telling::Always)) {
        _announcer->announce(text);
    }
}

void QtTextField::setPlaceholderString(const std::string& placeholder)
{
    if (auto* field = qobject_cast<QLineEdit*>(_control)) {
        field->setPlaceholderText(QString::fromStdString(placeholder));
        // The field widens to show it whole.
        field->updateGeometry();
    }
}

void QtPushButton::setToolTip(const std::string& toolTip)
{
    // Every keystroke sets the tool tips, most often to what they already
    // say; Qt would send each button a change event all the same.
    const QString text = QString::fromStdString(toolTip);
    if (_button->toolTip() != text) {
        _button->setToolTip(text);
    }
}

void QtTextView::setString(const std::string& text)
{
    const QString answer = QString::fromStdString(text);
    _view->setPlainText(answer);
    _announcer->announce(answer);
}
