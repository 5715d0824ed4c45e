// Texts that are the same on every device and in every language: "{0}" patterns, numbers and dates.
#pragma once

#include <QDateTime>
#include <QString>
#include <concepts>
#include <optional>
#include <span>
#include <variant>

// A value for a pattern. Flags read "True" and "False", and an exception reads as its message.
class FormatArgument {
public:
    FormatArgument(QString text) : _value(std::move(text)) {}
    FormatArgument(const char* text) : _value(QString::fromUtf8(text)) {}
    FormatArgument(const std::exception& error) : FormatArgument(error.what()) {}
    FormatArgument(const QDateTime& time) : _value(time) {}
    FormatArgument(std::same_as<bool> auto flag) : _value(QString(flag ? "True" : "False")) {}
    FormatArgument(double number) : _value(number) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T number) : _value(qint64(number)) {}

    QString ToText(QStringView style = {}) const;

private:
    std::variant<QString, qint64, double, QDateTime> _value;
};

QString FormatWith(QStringView pattern, std::span<const FormatArgument> arguments);

// Format("Book_{0}_Part_{1}", 3, 12). After a colon a number takes a digit pattern ("{0:00}", "{0:0.##}") and a date
// takes Qt's date pattern. "{{" and "}}" are braces; a place without an argument stays as it is written.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatWith(pattern, list);
}

// Numbers in decimal, flags as "True" and "False", dates as "12/31/2026 23:59:00".
inline QString ToText(const FormatArgument& value) {
    return value.ToText();
}

// The parsers allow blanks around the value, and give nothing for any other text.
std::optional<int> ParseInt(QStringView text);
std::optional<qint64> ParseInt64(QStringView text);
std::optional<double> ParseDouble(QStringView text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(QStringView text);
// Month/day/year as `ToText` writes it, or ISO 8601, with or without a time; without a zone it is local time.
std::optional<QDateTime> ParseDate(QStringView text);
