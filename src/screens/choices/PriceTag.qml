import QtQuick
import Vantorel.Currency
import Vantorel.Ui

// The currency and the amount that a choice costs; "0" once it is bought.
AmountTag {
    required property var price

    visible: price.shown
    icon: price.icon
    amount: price.due
    iconSize: 22
    color: Theme.alpha(Theme.ground, 0.88)
}
