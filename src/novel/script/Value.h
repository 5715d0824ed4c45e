#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace novel {

// What an expression works with: nothing, a truth value, a number or a text. "Nothing" is what a variable that is
// absent or empty holds; it passes for 0, for the empty text and for false.
class Value {
public:
    static constexpr qsizetype kMaxTextLength = 10'000;

    Value() = default;
    Value(bool value) : _value(value) {}
    Value(int value) : _value(static_cast<double>(value)) {}
    // Both throw a ScriptError for a value beyond the limits, so that no loop can grow one without end.
    Value(double value);
    Value(QString value);
    Value(const char* value) : Value(QString::fromUtf8(value)) {}

    // The value a variable's text stands for. Only a text that would be written back unchanged counts as a number, so a
    // name such as "007" survives.
    static Value FromStored(const QString& text);

    bool IsText() const { return std::holds_alternative<QString>(_value); }

    bool ToBool() const;
    // Throws a ScriptError for a text that is no number.
    double ToNumber() const;
    QString ToText() const;

    // Compares as the script language does: 1 equals "1", and nothing equals 0, "" and false.
    bool Equals(const Value& other) const;

private:
    std::optional<double> TryNumber() const;

    std::variant<std::monostate, bool, double, QString> _value;
};

// A finite decimal number of the size scripts may use, with "." as its separator.
std::optional<double> ParseNumber(QStringView text);

}  // namespace novel
