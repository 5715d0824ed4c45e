import QtQuick
import QtQuick.Layouts
import Vantorel.Events
import Vantorel.Ui

// Moon week: every episode of The Borrowed Moon is out.
EventPopupInstance {
    id: popup
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.space

        Picture {
            objectName: "moonWeekArt"
            Layout.fillWidth: true
            Layout.margins: Theme.spaceSmall
            Layout.preferredHeight: width * 480 / 864
            radius: Theme.radius
            source: "image://content/EventsBanners/moon_week"
        }
        TitleText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceWide
            Layout.rightMargin: Theme.spaceWide
            text: Terms.tr("Events/moon_week_title")
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceWide
            Layout.rightMargin: Theme.spaceWide
            text: Terms.tr("Events/moon_week_popup")
            color: Theme.textSoft
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "moonWeekGo"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spaceWide
            text: Terms.tr("Events/to_the_story")
            onClicked: popup.OnClosePressed()
        }
    }
}
