import QtQuick
import Vantorel.Ui

// The box at the foot of the screen in which a line is revealed, with the speaker's name on its upper edge.
Item {
    id: dialogue
    required property RevealableTextPrinterPanel panel
    property bool italic: false
    readonly property bool spoken: panel.authorName !== ""
    readonly property color accent: !spoken ? Theme.violet : panel.nameColor.a > 0 ? panel.nameColor : Theme.rose

    FontChanger {
        id: reading
        settings: dialogue.panel.fontSettings
        defaultFont: Theme.sans
        defaultSize: Theme.readingSize
        fontSizes: [Theme.bodySize, Theme.readingSize, Theme.headingSize, Theme.titleSize]
    }

    Shade {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.dialogueRoom + Theme.spaceHuge
        strength: 0.8
    }
    Rectangle {
        id: box
        objectName: "dialogue"
        x: Theme.spaceLarge
        y: parent.height - height - Theme.spaceWide
        width: parent.width - 2 * x
        height: Math.max(line.height + 2 * line.y, Theme.dialogueRoom - 2 * Theme.spaceWide)
        radius: Theme.radiusLarge
        color: Theme.alpha(dialogue.spoken ? Theme.surface : Theme.ground, 0.92)
        border.color: Theme.alpha(dialogue.accent, dialogue.spoken ? 0.7 : 0.3)

        RevealText {
            id: line
            x: Theme.margin
            y: Theme.spaceWide + Theme.spaceTiny
            width: parent.width - 2 * x
            markup: dialogue.panel.text
            progress: dialogue.panel.revealProgress
            color: dialogue.spoken ? Theme.text : Theme.textSoft
            font.family: reading.font
            font.pixelSize: reading.size
            font.italic: dialogue.italic
        }
        Rectangle {
            x: Theme.margin
            y: -height / 2
            width: author.width + 2 * Theme.spaceLarge
            height: Theme.spaceHuge
            visible: dialogue.spoken
            radius: height / 2
            color: dialogue.accent

            TitleText {
                id: author
                objectName: "authorName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, box.width / 2)
                text: dialogue.panel.authorName
                color: Theme.textOnAccent
                font.pixelSize: Theme.readingSize
                lineHeight: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        Icon {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.space; bottomMargin: Theme.spaceTiny }
            visible: dialogue.panel.revealProgress >= 1
            name: "expand_more"
            color: dialogue.accent
        }
    }
}
