import QtQuick
import Vantorel.Ui

// A serif title.
BodyText {
    font.family: Theme.serif
    font.pixelSize: Theme.titleSize
    font.weight: Font.DemiBold
    font.hintingPreference: Font.PreferNoHinting
    lineHeight: 0.88
}
