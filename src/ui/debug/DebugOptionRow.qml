import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// One row of the console's options: a category's header, or an option in the control of its kind. Each control is
// named "debug" followed by the option's name; a text or a number is written when it is accepted, and the row then
// shows what the option reads.
Item {
    id: row
    required property DebugOptionsModel options
    required property int index
    required property string kind
    required property string name
    required property string label
    required property string category
    required property var value
    required property int minimum
    required property int maximum
    required property var choices
    required property bool collapsed
    readonly property string controlName: "debug" + name
    readonly property string shown: value === undefined || value === null ? "" : String(value)

    function write(text) {
        options.Write(index, text)
        field.text = row.shown
    }

    implicitHeight: kind === "header" ? header.implicitHeight + (index > 0 ? Theme.space : 0) : Theme.touchTarget
    onShownChanged: field.text = row.shown

    Pressable {
        id: header
        objectName: "debugCategory"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: row.kind === "header"
        pressedScale: 1
        onClicked: row.options.ToggleCategory(row.category)

        contentItem: RowLayout {
            BodyText {
                Layout.fillWidth: true
                text: row.label
                color: Theme.lilac
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.8
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            Icon {
                name: "expand_more"
                color: Theme.textMuted
                rotation: row.collapsed ? -90 : 0
            }
        }
        background: Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.hairline
        }
    }

    SecondaryButton {
        objectName: row.controlName
        anchors.fill: parent
        visible: row.kind === "action"
        implicitHeight: Theme.touchTarget
        text: row.label
        textSize: Theme.smallSize
        onClicked: row.options.Run(row.index)
    }

    RowLayout {
        anchors.fill: parent
        visible: row.kind === "text" || row.kind === "integer" || row.kind === "choice"
        spacing: Theme.spaceSmall

        BodyText {
            Layout.preferredWidth: parent.width * 0.38
            text: row.label
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        TextField {
            id: field
            objectName: row.kind === "choice" ? "" : row.controlName
            Layout.fillWidth: true
            implicitHeight: Theme.touchTarget
            visible: row.kind !== "choice"
            font.pixelSize: Theme.smallSize
            validator: RegularExpressionValidator {
                regularExpression: row.kind === "integer" ? /-?[0-9]*/ : /.*/
            }
            inputMethodHints: row.kind === "integer" ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            onAccepted: row.write(text)
            Component.onCompleted: text = row.shown
        }
        IconButton {
            objectName: row.controlName + "Less"
            visible: row.kind === "integer"
            enabled: Number(row.value) > row.minimum
            floating: false
            iconName: "remove"
            onClicked: row.write(String(Number(row.value) - 1))
        }
        IconButton {
            objectName: row.controlName + "More"
            visible: row.kind === "integer"
            enabled: Number(row.value) < row.maximum
            floating: false
            iconName: "add"
            onClicked: row.write(String(Number(row.value) + 1))
        }
        Dropdown {
            objectName: row.kind === "choice" ? row.controlName : ""
            Layout.fillWidth: true
            visible: row.kind === "choice"
            model: row.kind === "choice" ? row.choices : []
            currentIndex: row.kind === "choice" ? Number(row.value) : -1
            onActivated: index => row.options.Write(row.index, index)
        }
    }
}
