pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// One message of a chat: speech or thought on either side, or the narrator's frame in the middle.
Item {
    id: message
    required property string markup
    required property string bubble
    required property string name
    required property string avatar
    required property color nameColor
    required property color messageColor
    required property bool typing
    required property FontSettings fontSettings

    readonly property bool own: bubble.endsWith("Right")
    readonly property bool thought: bubble.startsWith("thinking")
    readonly property bool narrated: bubble === "author"
    readonly property bool filled: own && !thought
    readonly property int avatarSize: 36
    readonly property real indent: face.visible ? avatarSize + Theme.spaceSmall : 0

    implicitHeight: body.y + body.height + (thought ? Theme.space : 0)

    FontChanger {
        id: reading
        settings: message.fontSettings
        defaultFont: message.narrated ? Theme.serif : Theme.sans
        defaultSize: Theme.bodySize + 1
        fontSizes: [Theme.smallSize + 1, Theme.bodySize + 1, Theme.readingSize + 1, Theme.headingSize]
    }
    Picture {
        id: face
        anchors.bottom: body.bottom
        width: message.avatarSize
        height: width
        visible: message.avatar !== "" && !message.own && !message.narrated
        radius: width / 2
        source: message.avatar
    }
    CaptionText {
        id: author
        x: message.own ? message.width - width - Theme.space : body.x + Theme.space
        visible: text !== ""
        text: message.name
        color: message.nameColor.a > 0 ? message.nameColor : Theme.textSoft
        font.weight: Font.DemiBold
    }
    Rectangle {
        id: body
        x: message.narrated ? (message.width - width) / 2 : message.own ? message.width - width : message.indent
        y: author.visible ? author.height + Theme.spaceTiny : 0
        width: (message.typing ? dots.width : words.contentWidth) + 2 * Theme.spaceLarge
        height: (message.typing ? Theme.bodySize : words.height) + 2 * Theme.space
        radius: message.narrated ? Theme.radiusSmall : 20
        color: message.filled ? Theme.rose : message.thought || message.narrated ? Theme.glass : Theme.surfaceRaised
        border.width: message.thought || message.narrated ? 1 : 0
        border.color: Theme.alpha(message.narrated ? Theme.gold : Theme.lilac, 0.55)

        // The corner that points at the speaker.
        Rectangle {
            x: message.own ? body.width - width : 0
            y: body.height - height
            width: body.radius
            height: width
            visible: body.border.width === 0
            radius: Theme.spaceTiny
            color: body.color
        }
        Repeater {
            model: message.thought ? [9, 5] : []

            Rectangle {
                required property int modelData

                x: message.own ? body.width - 2 * modelData : modelData
                y: body.height + Theme.space - 1.2 * modelData
                width: modelData
                height: width
                radius: width / 2
                color: body.color
                border.color: body.border.color
            }
        }
        MarkupText {
            id: words
            objectName: "chatMessage"
            x: Theme.spaceLarge
            y: Theme.space
            width: message.width * (message.narrated ? 0.86 : 0.68)
            visible: !message.typing
            opacity: visible ? 1 : 0
            markup: message.markup
            color: message.filled ? Theme.textOnAccent : message.messageColor.a > 0 ? message.messageColor : Theme.text
            font.family: reading.font
            font.pixelSize: reading.size
            font.italic: message.thought

            Behavior on opacity {
                NumberAnimation { duration: Theme.normal }
            }
        }
        Row {
            id: dots
            property real beat

            anchors.centerIn: parent
            visible: message.typing
            spacing: Theme.spaceTiny

            NumberAnimation on beat {
                running: dots.visible
                from: 0
                to: 2 * Math.PI
                duration: 2 * Theme.slow
                loops: Animation.Infinite
            }
            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    width: 7
                    height: width
                    radius: width / 2
                    color: words.color
                    opacity: 0.55 + 0.35 * Math.sin(dots.beat - index)
                }
            }
        }
    }
}
