#include "device/NumberFormat.h"

namespace device {

namespace {

// Qt knows the signs of a language but not where its percent sign goes.
enum class PercentSide { After, AfterBlank, Before };

PercentSide PercentSideOf(const QString& language) {
    if (language == "tr") return PercentSide::Before;
    if (language == "de" || language == "es" || language == "fr") return PercentSide::AfterBlank;
    return PercentSide::After;
}

// The short signs of thousands and millions that each language writes after a count, and whether a space comes
// between: English keeps the game's own "k" and "m" close up.
struct CompactSigns {
    QString thousands;
    QString millions;
    QString space;
};

CompactSigns CompactSignsOf(const QString& language) {
    const QString noBreak = QChar(0x00A0);
    if (language == "es") return {"mil", "M", noBreak};
    if (language == "fr") return {"k", "M", QChar(0x202F)};  // the narrow space that French also groups digits with
    if (language == "pt") return {"mil", "mi", noBreak};
    if (language == "de") return {"Tsd.", "Mio.", noBreak};
    if (language == "tr") return {"B", "Mn", noBreak};
    return {"k", "m", ""};
}

// Qt's country of each language is the one the game's texts are written for (Portuguese as Brazil writes it).
QLocale LocaleOf(const QString& language) {
    const QLocale locale(language);
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

}  // namespace

NumberFormat::NumberFormat(const QString& language) : _language(language), _locale(LocaleOf(language)) {
    _locale.setNumberOptions(QLocale::DefaultNumberOptions);
}

QString NumberFormat::Whole(qint64 number) const {
    return _locale.toString(number);
}

QString NumberFormat::Fixed(double number, int decimals) const {
    return _locale.toString(number, 'f', decimals);
}

QString NumberFormat::Percent(double percent, int decimals) const {
    const QString number = Fixed(percent, decimals);
    const QString sign = "%";
    switch (PercentSideOf(_language)) {
        case PercentSide::Before: return sign + number;
        case PercentSide::AfterBlank: return number + QChar(0x00A0) + sign;
        case PercentSide::After: break;
    }
    return number + sign;
}

QString NumberFormat::Compact(double count, int decimals, Magnitude magnitude) const {
    const CompactSigns signs = CompactSignsOf(_language);
    QLocale ungrouped = _locale;  // a count of millions beyond a thousand stays in one piece: "1250m"
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    return ungrouped.toString(count, 'f', decimals) + signs.space +
           (magnitude == Magnitude::Thousands ? signs.thousands : signs.millions);
}

QString NumberFormat::Ordinal(qint64 number) const {
    const QString digits = QString::number(number);
    if (_language == "es") return digits + ".\u00BA";
    if (_language == "fr") return digits + (number == 1 ? "er" : "e");
    if (_language == "pt") return digits + "\u00BA";
    if (_language == "de" || _language == "tr") return digits + '.';
    const qint64 tens = number % 100;
    if (tens >= 11 && tens <= 13) return digits + "th";
    switch (number % 10) {
        case 1: return digits + "st";
        case 2: return digits + "nd";
        case 3: return digits + "rd";
        default: return digits + "th";
    }
}

}  // namespace device
