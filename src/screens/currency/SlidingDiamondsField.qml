import QtQuick
import Vantorel.Currency
import Vantorel.Ui

// The diamonds of a sliding currency bar: out of sight above its parent's top right corner, it slides down into
// view as far as the bar has come in.
BalanceField {
    required property SlidingCurrencyBar bar
    // How far it slides down from its place above the screen.
    property int offset: 70

    x: parent.width - width - Theme.spaceLarge
    y: -height - Theme.spaceSmall + bar.shift * offset
    source: "image://content/Interface/diamond"
    text: bar.animation.diamonds
}
