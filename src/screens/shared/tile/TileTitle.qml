import QtQuick
import Vantorel.Ui
import Vantorel.Shared

// A story's title in two lines at most.
TitleText {
    font.pixelSize: Theme.bodySize
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize + 1
    maximumLineCount: 2
    elide: Text.ElideRight
}
