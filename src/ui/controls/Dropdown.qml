pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// A field that shows the chosen text of a list; a tap opens the list over the whole screen, beside the field, and a
// pick or a tap beside it closes it.
//     Dropdown { objectName: "sign"; model: ["Aries", "Taurus"]; currentIndex: section.sign; onActivated: index => section.sign = index }
// Each entry is named after the field, "signOption", and the list opens at its top, so `tap signOption[2]` picks the
// second. `activated` comes of a user's pick only, never of setting `currentIndex`; an owner that writes the index
// back, as above, keeps its binding, otherwise the field takes the index itself.
Pressable {
    id: dropdown
    // The texts to choose from.
    property var model: []
    property int currentIndex: -1
    // Shown while nothing is chosen.
    property string placeholderText
    readonly property int count: model ? model.length : 0
    readonly property string currentText: currentIndex >= 0 && currentIndex < count ? String(model[currentIndex]) : ""
    readonly property bool opened: list.open
    signal activated(int index)

    function open() {
        list.parent = dropdown.screen()
        list.place()
        list.open = true
    }

    function close() {
        list.open = false
    }

    // The item that holds every layer of the window, so that the list lies over all of them: the canvas, the one item
    // of the window's content, which is in layout units where the content itself is in pixels.
    function screen() {
        return Window.contentItem.children[0]
    }

    function pick(index: int) {
        close()
        dropdown.activated(index)
        if (dropdown.currentIndex !== index)
            dropdown.currentIndex = index
    }

    implicitWidth: 220
    implicitHeight: Theme.touchTarget
    horizontalPadding: Theme.spaceLarge
    pressedScale: 0.98
    onClicked: open()
    onVisibleChanged: if (!visible) close()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.alpha(Theme.ground, 0.7)
        border.color: dropdown.opened ? Theme.lilac : Theme.hairline
    }
    contentItem: Item {
        BodyText {
            anchors { left: parent.left; right: arrow.left; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            text: dropdown.currentText !== "" ? dropdown.currentText : dropdown.placeholderText
            color: dropdown.currentText !== "" ? Theme.text : Theme.textFaint
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        Icon {
            id: arrow
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "expand_more"
            color: Theme.textMuted
            rotation: dropdown.opened ? 180 : 0

            Behavior on rotation {
                NumberAnimation { duration: Theme.fast }
            }
        }
    }

    Item {
        id: list
        property bool open: false
        readonly property real rowHeight: Theme.touchTarget
        readonly property real room: Theme.margin

        // Below the field if the whole list fits there, else on the side with more room.
        function place() {
            const field = dropdown.mapToItem(parent, 0, 0)
            const wanted = dropdown.count * rowHeight + 2 * Theme.spaceTiny
            const below = parent.height - field.y - dropdown.height - room
            const above = field.y - room
            const downwards = wanted <= below || below >= above
            card.height = Math.min(wanted, downwards ? below : above)
            card.width = Math.max(dropdown.width, 160)
            card.x = Math.max(room, Math.min(field.x, parent.width - card.width - room))
            card.y = downwards ? field.y + dropdown.height + Theme.spaceTiny : field.y - Theme.spaceTiny - card.height
            entries.contentY = 0
        }

        anchors.fill: parent
        z: 1000
        visible: opacity > 0
        opacity: open ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.fast }
        }

        BackAction {
            active: list.open
            onTriggered: dropdown.close()
        }
        InputBlocker {
            objectName: dropdown.objectName + "Outside"
            onClicked: dropdown.close()
        }
        Card {
            id: card
            color: Theme.surfaceRaised
            border.color: Theme.hairline
            clip: true

            InputBlocker {}
            Flickable {
                id: entries
                anchors { fill: parent; margins: Theme.spaceTiny }
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: column
                    width: entries.width

                    Repeater {
                        model: dropdown.model

                        Pressable {
                            id: entry
                            required property int index
                            required property var modelData
                            readonly property bool chosen: index === dropdown.currentIndex

                            objectName: dropdown.objectName + "Option"
                            width: column.width
                            height: list.rowHeight
                            horizontalPadding: Theme.space
                            pressedScale: 1
                            onClicked: dropdown.pick(index)

                            background: Rectangle {
                                radius: Theme.radiusSmall
                                color: entry.down ? Theme.wash : entry.chosen ? Theme.alpha(Theme.violet, 0.22) : "transparent"
                            }
                            contentItem: BodyText {
                                text: String(entry.modelData)
                                color: entry.chosen ? Theme.text : Theme.textSoft
                                font.weight: entry.chosen ? Font.DemiBold : Font.Normal
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }
        }
    }
}
