import QtQuick
import QtQuick.Layouts
import Vantorel.Shared
import Vantorel.Ui
import Vantorel.Wheel

Rectangle {
    id: view
    required property FortuneWheelController presenter

    color: Theme.ground

    // A warm glow behind the wheel.
    Image {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: wheel.verticalCenter }
        width: parent.width * 1.6
        height: width
        source: "image://content/Wheel/glow"
        sourceSize: Qt.size(512, 512)
    }
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        spacing: 0

        IconButton {
            id: close
            objectName: "closeWheel"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.OnCloseClick()

            BackAction { onTriggered: close.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Wheel/title")
            font.pixelSize: Theme.headingSize
            elide: Text.ElideRight
        }
        CurrencyHeader { toolbars: view.presenter.toolbars }
    }
    // The sign over the wheel.
    Rectangle {
        id: sign
        objectName: "bonusSign"
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom }
        // The sign, the wheel, the hint and the button sit in the middle of what the bar leaves.
        anchors.topMargin: Math.max(Theme.spaceLarge, (view.height - bar.height - groupHeight) / 2 - Theme.spaceHuge)
        readonly property real groupHeight: height + wheel.height + hint.height + spin.height + 3 * Theme.spaceWide
        width: signText.implicitWidth + 2 * Theme.spaceWide
        height: 40
        radius: height / 2
        color: Theme.alpha(Theme.gold, 0.14)
        border.color: Theme.gold
        border.width: 1.5

        BodyText {
            id: signText
            anchors.centerIn: parent
            text: Terms.upper(Terms.tr("Wheel/daily_spin"))
            color: Theme.gold
            font.weight: Font.Bold
            font.letterSpacing: 1.5
        }
        SequentialAnimation on scale {
            running: view.presenter.bonusSignAnim
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.06; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.06; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    FortuneWheel {
        id: wheel
        anchors { horizontalCenter: parent.horizontalCenter; top: sign.bottom; topMargin: Theme.spaceWide }
        width: Math.min(parent.width - 2 * Theme.margin, 392)
        height: width
        control: view.presenter.wheelControl
        skin: view.presenter.skinSelector
    }
    BodyText {
        id: hint
        anchors { left: parent.left; right: parent.right; top: wheel.bottom; margins: Theme.spaceHuge }
        anchors.topMargin: Theme.spaceWide
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSoft
        text: Terms.tr("Wheel/hint")
    }
    Pressable {
        id: spin
        objectName: "spinButton"
        anchors { horizontalCenter: parent.horizontalCenter; top: hint.bottom; topMargin: Theme.spaceWide }
        width: 272
        height: 68
        enabled: view.presenter.spinButtonInteractable
        onClicked: view.presenter.SpinForAds()

        background: Image {
            source: view.presenter.skinSelector.spinButton
            sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
        }
        contentItem: RowLayout {
            spacing: Theme.spaceSmall

            Item { Layout.fillWidth: true }
            Icon {
                visible: view.presenter.adSpinReady
                name: "play_circle_filled"
                color: Theme.textOnAccent
            }
            BodyText {
                objectName: "spinButtonText"
                Layout.maximumWidth: spin.width - 2 * Theme.spaceWide - Theme.iconSize
                text: view.presenter.spinButtonText
                color: Theme.textOnAccent
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Item { Layout.fillWidth: true }
        }
    }
    // The presenter's hand points at the button while a spin is there to take.
    Image {
        objectName: "manHand"
        x: spin.x + spin.width - 34
        y: spin.y + spin.height / 2 - 6
        width: 72
        height: 72
        visible: view.presenter.adSpinReady && view.presenter.spinButtonInteractable
        source: view.presenter.skinSelector.manHand
        sourceSize: Qt.size(width * Viewport.pictureScale, height * Viewport.pictureScale)
        transform: Translate { id: nudge }

        SequentialAnimation {
            running: view.presenter.bonusSignAnim
            loops: Animation.Infinite
            NumberAnimation { target: nudge; property: "x"; from: 0; to: -10; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { target: nudge; property: "x"; from: -10; to: 0; duration: 450; easing.type: Easing.InOutSine }
        }
    }
    CongratulationPanel {
        anchors.fill: parent
        screen: view.presenter.congratulationScreen
    }
}
