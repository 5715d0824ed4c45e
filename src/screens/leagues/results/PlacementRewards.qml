import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Shared
import Vantorel.Ui

// What a place of the week pays: its diamonds, which fly from here to their field as they are counted, and a frame
// that the player does not own yet, shown around their own avatar.
Rectangle {
    id: rewards
    required property var page
    required property PlayerPortrait portrait
    required property AnimateCurrency animation
    required property Item diamondsField

    implicitHeight: content.height + 2 * Theme.space
    radius: Theme.radius
    color: Theme.alpha(Theme.gold, 0.07)
    border.color: Theme.alpha(Theme.gold, 0.35)

    ColumnLayout {
        id: content
        x: Theme.space
        y: Theme.space
        width: parent.width - 2 * x
        spacing: Theme.spaceSmall

        CaptionText {
            Layout.fillWidth: true
            text: Terms.upper(Terms.tr("WeekResults/rewards"))
            color: Theme.gold
            font { weight: Font.Bold; letterSpacing: 1 }
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            objectName: "rewardDiamonds"
            Layout.alignment: Qt.AlignHCenter
            visible: rewards.page.diamondsText !== ""
            spacing: Theme.spaceSmall

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                size: 30
                source: "image://content/Interface/diamond"
            }
            BodyText {
                objectName: "diamondsText"
                anchors.verticalCenter: parent.verticalCenter
                text: rewards.page.diamondsText
                color: Theme.gold
                font { pixelSize: Theme.headingSize; weight: Font.Bold }
                wrapMode: Text.NoWrap
            }
        }
        Row {
            objectName: "frameBlock"
            Layout.alignment: Qt.AlignHCenter
            visible: rewards.page.frameShown
            spacing: Theme.space

            PortraitView {
                anchors.verticalCenter: parent.verticalCenter
                portrait: rewards.portrait
                size: 76
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                CaptionText {
                    text: Terms.upper(Terms.tr("WeekResults/new_frame"))
                }
                BodyText {
                    objectName: "frameText"
                    visible: text !== ""
                    width: Math.min(implicitWidth, content.width - 76 - Theme.space)
                    text: rewards.page.frameText
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    CurrencyFlight {
        anchors.centerIn: parent
        width: parent.height
        height: width
        animation: rewards.animation
        diamondsField: rewards.diamondsField
    }
}
