import QtQuick
import Vantorel.Currency
import Vantorel.Ui

// A price in keys at the right end of a button. Hidden when there is nothing to pay.
AmountTag {
    property int price

    anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
    visible: price > 0
    icon: "image://content/Interface/key"
    amount: price
}
