import QtQuick
import QtQuick.Templates as T
import Vantorel.Ui

// The base of everything that can be pressed: it gives way under the finger and dims when disabled.
T.AbstractButton {
    property real pressedScale: 0.96

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.45
    scale: down ? pressedScale : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.fast; easing.type: Easing.OutQuad }
    }
}
