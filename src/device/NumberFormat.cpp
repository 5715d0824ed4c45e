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

}  // namespace device
