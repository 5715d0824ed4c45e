import QtQuick
import QtQuick.Layouts
import Vantorel.Events
import Vantorel.Ui

// The readers' circle: a vote on the next story, whose page the banner opens.
EventPopupInstance {
    id: popup
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space

        Picture {
            objectName: "readersCircleArt"
            Layout.fillWidth: true
            Layout.margins: Theme.spaceSmall
            Layout.preferredHeight: width * 480 / 864
            radius: Theme.radius
            source: "image://content/EventsBanners/readers_circle"
        }
        TitleText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceWide
            Layout.rightMargin: Theme.spaceWide
            text: Terms.tr("Events/readers_circle_title")
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceWide
            Layout.rightMargin: Theme.spaceWide
            text: Terms.tr("Events/readers_circle_popup")
            color: Theme.textSoft
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "readersCircleGot"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spaceWide
            text: Terms.tr("Events/got_it")
            onClicked: popup.OnClosePressed()
        }
    }
}
