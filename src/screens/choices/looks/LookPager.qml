import QtQuick
import QtQuick.Layouts
import Vantorel.Choices
import Vantorel.Ui

// The card of a look-picker: the page between its arrows, the dots, and Ready with the price.
Card {
    id: pager
    required property ChoiceHandlerList list
    property bool busy: false

    height: column.height + 2 * Theme.spaceLarge
    radius: Theme.radiusLarge
    color: Theme.alpha(Theme.surface, 0.94)
    border.color: list.price.shown ? Theme.alpha(Theme.gold, 0.7) : Theme.hairline

    InputBlocker {}
    ColumnLayout {
        id: column
        x: Theme.spaceLarge
        y: Theme.spaceLarge
        width: parent.width - 2 * x
        spacing: Theme.space

        RowLayout {
            spacing: Theme.spaceSmall

            IconButton {
                objectName: "previousLook"
                enabled: pager.list.canPage
                iconName: "chevron_left"
                onClicked: pager.list.PressBackward()
            }
            MarkupText {
                objectName: "lookName"
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                markup: pager.list.choiceText
                color: pager.list.price.shown ? Theme.gold : Theme.text
                font { family: Theme.serif; pixelSize: Theme.headingSize + 2; weight: Font.DemiBold }
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.smallSize
                lineHeight: 0.88
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            IconButton {
                objectName: "nextLook"
                enabled: pager.list.canPage
                iconName: "chevron_right"
                onClicked: pager.list.PressForward()
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.spaceSmall
            spacing: Theme.space

            PagesElementUI {
                anchors.verticalCenter: parent.verticalCenter
                count: pager.list.dotCount
                current: pager.list.currentChoice
            }
            CaptionText {
                objectName: "lookPage"
                text: `${pager.list.currentChoice + 1} / ${pager.list.dotCount}`
            }
        }
        PrimaryButton {
            objectName: "lookReady"
            Layout.fillWidth: true
            enabled: pager.list.readyShown && !pager.busy
            opacity: !pager.list.readyShown ? 0 : pager.busy ? 0.7 : 1
            down: pressed || pager.list.readyHighlighted
            premium: pager.list.price.shown
            text: Terms.tr("Choices/ready")
            onClicked: pager.list.OnReadyButtonClicked()

            Behavior on opacity {
                NumberAnimation { duration: Theme.normal }
            }

            // Under the label: a control's background lies at z -1.
            Glare { z: -0.5; running: pager.list.visible }
            PriceTag {
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                price: pager.list.price
            }
        }
    }
    IconButton {
        id: infoButton
        objectName: "lookInfo"
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.spaceSmall }
        visible: pager.list.infoView.buttonShown
        enabled: pager.list.infoView.buttonInteractable
        iconName: "info_outline"
        iconColor: Theme.gold
        onClicked: pager.list.infoView.OnInfoPressed()
    }
    StatPreview {
        anchors { right: parent.right; bottom: infoButton.top; bottomMargin: Theme.spaceSmall }
        info: pager.list.infoView
    }
}
