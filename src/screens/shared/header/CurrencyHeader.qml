import QtQuick
import Vantorel.Ui
import Vantorel.Currency
import Vantorel.Shared

// The player's diamonds and keys, for the top bar of a screen.
Item {
    id: header
    // From the presenter of the screen.
    required property CurrencyToolbars toolbars
    readonly property PremiumToolbar toolbar: toolbars.Make(header)
    // Shows the sign for "unlimited" in place of the number of keys.
    property bool infinitySign: false
    property bool showsDiamonds: true
    // Steps aside while a game loads or the story resets, until its screen shows again.
    property bool hideOnLoad: true

    objectName: "currencyHeader"
    implicitWidth: fields.width
    implicitHeight: fields.height

    Binding { target: header.toolbar; property: "visible"; value: header.visible }
    Binding { target: header.toolbar; property: "hideOnLoad"; value: header.hideOnLoad }
    Row {
        id: fields
        spacing: Theme.spaceSmall
        visible: !header.toolbar.hidden

        BalanceField {
            id: diamonds
            objectName: "headerDiamonds"
            visible: header.showsDiamonds
            source: "image://content/Interface/diamond"
            text: header.toolbar.animation.diamonds
        }
        BalanceField {
            id: keys
            objectName: "headerKeys"
            source: "image://content/Interface/key"
            text: header.infinitySign ? "∞" : header.toolbar.animation.keys
        }
    }
    CurrencyFlight {
        anchors { top: parent.bottom; topMargin: 120; right: parent.right; rightMargin: 100 }
        width: 180
        height: 140
        visible: !header.toolbar.hidden
        animation: header.toolbar.animation
        diamondsField: diamonds
        keysField: keys
    }
}
