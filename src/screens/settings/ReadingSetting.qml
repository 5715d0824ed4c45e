import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A line of the settings with a choice of a few under it: an icon and a title over tabs of equal width.
ColumnLayout {
    id: setting
    property string iconName
    property string text
    property alias tabs: choice.tabs
    property alias currentIndex: choice.currentIndex
    signal chosen(int index)

    Layout.fillWidth: true
    Layout.leftMargin: Theme.spaceLarge
    Layout.rightMargin: Theme.spaceLarge
    Layout.topMargin: Theme.spaceSmall
    Layout.bottomMargin: Theme.spaceSmall
    spacing: Theme.spaceSmall

    RowLayout {
        spacing: Theme.space

        Icon {
            name: setting.iconName
            size: 22
            color: Theme.lilac
        }
        BodyText {
            objectName: setting.objectName + "Title"
            Layout.fillWidth: true
            text: setting.text
            font.weight: Font.Medium
        }
    }
    SegmentedTabs {
        id: choice
        objectName: setting.objectName + "Tabs"
        Layout.fillWidth: true
        onChosen: index => setting.chosen(index)
    }
}
