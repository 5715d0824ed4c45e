/*
 * Turns values into text and text back into values. FormatWith copies a pattern and fills each
 * `{index}` or `{index:style}` through ToText, which chooses the form by the type that the
 * argument holds. The parsing functions return nullopt for text that does not fit, and FormatWith
 * relies on this to tell a place from ordinary braces.
 */
#include "core/Text.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr QStringView kDatePattern = u"MM/dd/yyyy HH:mm:ss";

// A "0" is a digit that is always written; a "#" after the point is one that is left out when it is a trailing zero.
QString WithDigitPattern(double number, QStringView pattern) {
    const auto point = pattern.indexOf('.');
    const auto whole = point < 0 ? pattern : pattern.first(point);
    const auto fraction = point < 0 ? QStringView() : pattern.sliced(point + 1);

    // With the pattern `00.0#`, 2.5 is scaled by 100, rounded and written as `2.50`. One trailing
    // zero goes, since only one decimal is required, and the whole part is padded: `02.5`.
    const double scale = std::pow(10.0, double(fraction.size()));
    const double rounded = std::round(std::abs(number) * scale) / scale;
    const QStringList halves = QString::number(rounded, 'f', int(fraction.size())).split('.');
    QString decimals = halves.value(1);
    while (decimals.size() > fraction.count('0') && decimals.endsWith('0')) decimals.chop(1);

    // No sign for a number that rounds to zero: -0.004 with `0.00` gives `0.00`.
    const QString sign = number < 0 && rounded > 0 ? "-" : "";
    return sign + halves[0].rightJustified(whole.count('0'), '0') + (decimals.isEmpty() ? "" : "." + decimals);
}

}  // namespace

QString FormatArgument::ToText(QStringView style) const {
    if (const auto* text = std::get_if<QString>(&_value)) return *text;
    if (const auto* time = std::get_if<QDateTime>(&_value)) {
        return QLocale::c().toString(*time, style.isEmpty() ? kDatePattern : style);
    }
    if (const auto* integer = std::get_if<qint64>(&_value)) {
        return style.isEmpty() ? QString::number(*integer) : WithDigitPattern(double(*integer), style);
    }
    const double number = std::get<double>(_value);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    return style.isEmpty() ? QString::number(number, 'g', 15) : WithDigitPattern(number, style);
}

QString FormatWith(QStringView pattern, std::span<const FormatArgument> arguments) {
    QString result;
    result.reserve(pattern.size() + 16);
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar character = pattern[at];
        const bool isBrace = character == '{' || character == '}';
        if (isBrace && at + 1 < pattern.size() && pattern[at + 1] == character) {
            // A doubled brace stands for one: the first is skipped here and the second is written
            // below.
            ++at;
        } else if (const auto close = character == '{' ? pattern.indexOf('}', at) : -1; close > 0) {
            // For `{1:0.0}` this is `1:0.0`, which gives index 1 and style `0.0`.
            const auto place = pattern.sliced(at + 1, close - at - 1);
            const auto colon = place.indexOf(':');
            const auto index = ParseInt(colon < 0 ? place : place.first(colon)).value_or(-1);
            if (index >= 0 && size_t(index) < arguments.size()) {
                result += arguments[size_t(index)].ToText(colon < 0 ? QStringView() : place.sliced(colon + 1));
                at = close;
                continue;
            }
        }
        // A brace that opens no valid place also comes here, so `{7}` with two arguments stays as
        // written.
        result += character;
    }
    return result;
}

std::optional<int> ParseInt(QStringView text) {
    const auto number = ParseInt64(text);
    // A number outside the range of int is refused, not wrapped: 3000000000 gives nullopt.
    return number && std::in_range<int>(*number) ? std::optional(int(*number)) : std::nullopt;
}

std::optional<qint64> ParseInt64(QStringView text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<double> ParseDouble(QStringView text) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    // Qt also reads `inf` and `nan` as numbers; these are refused here.
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> ParseBool(QStringView text) {
    if (text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (text.trimmed().compare(u"false", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

std::optional<QDateTime> ParseDate(QStringView text) {
    const QString date = text.trimmed().toString();
    if (date.contains('/')) {
        for (const auto* pattern : {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy"}) {
            // A pattern must match the whole text, so a date without a time fits only the last one
            // and gets midnight.
            if (const auto time = QLocale::c().toDateTime(date, pattern); time.isValid()) return time;
        }
        return std::nullopt;
    }
    const auto time = QDateTime::fromString(date, Qt::ISODate);
    // A time with a zone or offset is converted to local time; one without is already taken as
    // local.
    return time.isValid() ? std::optional(time.toLocalTime()) : std::nullopt;
}
