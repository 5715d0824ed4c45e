/*
 * Holds one script value and converts it between truth value, number and text. Numbers and texts
 * are checked against their limits on construction, so the conversions can rely on them. Stored
 * text becomes a typed value by trial, and comparison picks a common type for both sides first.
 */
#include "novel/script/Value.h"

#include <cmath>

#include "core/Text.h"
#include "novel/script/ScriptError.h"

namespace novel {
namespace {

// Below this, a double holds every whole number exactly.
constexpr double kNumberLimit = 1e15;

bool InRange(double number) {
    return std::abs(number) < kNumberLimit;  // false for NaN too
}

// The cast to qint64 cannot overflow, since a number held here is below the limit. Whole numbers
// print without a fraction or exponent: 3.0 reads "3".
QString FormatNumber(double number) {
    if (number == std::trunc(number)) return QString::number(static_cast<qint64>(number));
    // Fewer digits than a double has, so that 0.1 + 0.2 reads 0.3.
    return QString::number(number, 'g', 15);
}

}  // namespace

std::optional<double> ParseNumber(QStringView text) {
    const auto number = ParseDouble(text);
    return number && InRange(*number) ? number : std::nullopt;
}

Value::Value(double value) : _value(value) {
    if (!InRange(value)) throw ScriptError("the number is too large");
}

Value::Value(QString value) {
    if (value.size() > kMaxTextLength) throw ScriptError("the text is too long");
    _value = std::move(value);
}

Value Value::FromStored(const QString& text) {
    if (text.isEmpty()) return {};
    if (text == u"true") return true;
    if (text == u"false") return false;
    // The number must format back to the same text: "1.50" parses as 1.5, which reads "1.5", so it
    // stays a text.
    if (const auto number = ParseNumber(text); number && FormatNumber(*number) == text) return *number;
    return text;
}

bool Value::ToBool() const {
    // A text that is no truth word counts as true unless it is empty. Texts never reach ToNumber
    // below, so this cannot throw.
    if (const auto* text = std::get_if<QString>(&_value)) return ParseBool(*text).value_or(!text->isEmpty());
    return ToNumber() != 0;
}

std::optional<double> Value::TryNumber() const {
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    if (const auto* truth = std::get_if<bool>(&_value)) return *truth ? 1 : 0;
    if (const auto* text = std::get_if<QString>(&_value)) return ParseNumber(*text);
    return 0;
}

double Value::ToNumber() const {
    if (const auto number = TryNumber()) return *number;
    throw ScriptError(Quoted(ToText()) + " is not a number");
}

QString Value::ToText() const {
    if (const auto* text = std::get_if<QString>(&_value)) return *text;
    if (const auto* number = std::get_if<double>(&_value)) return FormatNumber(*number);
    if (const auto* truth = std::get_if<bool>(&_value))
        return *truth ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The order of the cases matters: a truth value on either side decides first, then a text, and
// numbers are compared only when neither is present. So true equals 5, but 1 differs from "1.0",
// because 1 reads "1".
bool Value::Equals(const Value& other) const {
    if (std::holds_alternative<bool>(_value) || std::holds_alternative<bool>(other._value)) {
        return ToBool() == other.ToBool();
    }
    if (IsText() || other.IsText()) return ToText() == other.ToText();
    return ToNumber() == other.ToNumber();
}

}  // namespace novel
