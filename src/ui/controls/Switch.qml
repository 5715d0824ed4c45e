import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// A labelled on/off toggle; the whole line takes the press.
//     Switch { objectName: "protect"; text: "Protect"; checked: section.protect; onToggled: on => section.protect = on }
// `toggled` comes of a user's press only, never of setting `checked`. An owner that writes the new value back, as
// above, keeps its binding; otherwise the switch takes the value itself.
Item {
    id: control
    property alias text: label.text
    property bool checked: false
    signal toggled(bool checked)

    implicitWidth: label.implicitWidth + track.implicitWidth + 3 * Theme.space
    implicitHeight: Math.max(Theme.touchTarget, label.implicitHeight + Theme.spaceSmall)

    Pressable {
        id: press
        anchors.fill: parent
        pressedScale: 0.98
        horizontalPadding: Theme.space
        onClicked: {
            const wanted = !control.checked
            control.toggled(wanted)
            if (control.checked !== wanted)
                control.checked = wanted
        }

        background: Rectangle {
            radius: Theme.radius
            color: press.down ? Theme.wash : "transparent"
        }
        contentItem: RowLayout {
            spacing: Theme.space

            BodyText {
                id: label
                Layout.fillWidth: true
                color: Theme.textSoft
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            SwitchTrack {
                id: track
                progress: control.checked ? 1 : 0

                Behavior on progress {
                    NumberAnimation { duration: Theme.normal; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
