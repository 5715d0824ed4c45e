// Numbers as the player's language writes them: its grouping of thousands, its decimal sign and the side its percent
// sign stands on. Every number that the interface shows goes through here, unless its own rule fixes another form.
#pragma once

#include <QLocale>
#include <QString>

namespace device {

class NumberFormat {
public:
    // A language code of Terms::Languages(); any other reads as English.
    explicit NumberFormat(const QString& language);

    // 1234 reads "1,234" in English, "1.234" in German.
    QString Whole(qint64 number) const;
    // With exactly `decimals` decimals.
    QString Fixed(double number, int decimals) const;
    // `percent` counts hundredths: 50 reads "50%" in English, "50 %" in German, "%50" in Turkish.
    QString Percent(double percent, int decimals) const;
    QString DecimalPoint() const { return _locale.decimalPoint(); }

private:
    QString _language;
    QLocale _locale;
};

}  // namespace device
