import QtQuick
import Vantorel.Currency
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property MagicDisplay presenter

    BalanceField {
        objectName: "magicBalance"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceLarge + (Theme.touchTarget - height) / 2
        source: "image://content/Interface/magic"
        text: view.presenter.amount
    }
}
