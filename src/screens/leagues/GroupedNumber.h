// Numbers as the league screens write them: with a comma between thousands, whatever the player's language: 1,234.
#pragma once

#include <QLocale>

inline QString GroupedNumber(int number) {
    QLocale invariant = QLocale::c();
    invariant.setNumberOptions(QLocale::DefaultNumberOptions);
    return invariant.toString(number);
}
