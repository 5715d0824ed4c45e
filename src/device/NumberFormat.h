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
    // A count already brought to thousands or millions, with `decimals` decimals and the language's short sign for
    // them: 15.3 thousands reads "15.3k" in English, "15,3 k" in French, "15,3 Tsd." in German, "15,3 B" in Turkish.
    enum class Magnitude { Thousands, Millions };
    QString Compact(double count, int decimals, Magnitude magnitude) const;
    // A rank as the language writes the ordinal of a masculine noun ("rang", "puesto", "lugar"): "3rd" in English,
    // "3.º" in Spanish, "1er" and "3e" in French, "3º" in Portuguese, "3." in German and Turkish.
    QString Ordinal(qint64 number) const;
    QString DecimalPoint() const { return _locale.decimalPoint(); }

private:
    QString _language;
    QLocale _locale;
};

}  // namespace device
