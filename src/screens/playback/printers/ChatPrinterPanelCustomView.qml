import QtQuick
import QtQuick.Layouts
import Vantorel.Playback
import Vantorel.Ui

ChatThread {
    id: view
    required property ChatPrinterPanelCustom presenter
    readonly property color urgency: presenter.secondsLeft <= 3 ? Theme.danger : Theme.gold

    panel: presenter
    extraRoom: Theme.touchTarget

    RowLayout {
        objectName: "countdown"
        x: Theme.spaceHuge
        y: view.height - view.footRoom
        width: view.width - 2 * x
        height: view.extraRoom
        visible: view.presenter.timerActive
        spacing: Theme.space

        Icon {
            name: "timer"
            color: view.urgency
        }
        ProgressBar {
            Layout.fillWidth: true
            value: view.presenter.timerFill
            premium: true
            animated: false
        }
        BodyText {
            Layout.preferredWidth: Theme.spaceWide
            text: view.presenter.secondsLeft
            color: view.urgency
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
        }
    }
}
