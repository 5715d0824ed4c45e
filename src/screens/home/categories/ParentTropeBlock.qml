pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// One group of tropes: its title, and a chip for each trope with the number of its stories.
Column {
    id: block
    required property var group
    signal selected(int trope)

    leftPadding: Theme.margin
    spacing: Theme.spaceSmall

    TitleText {
        text: block.group.title
        color: Theme.rose
        font.pixelSize: Theme.headingSize
    }
    Flow {
        width: block.width - 2 * Theme.margin
        spacing: Theme.spaceSmall

        Repeater {
            model: block.group.tropes

            Chip {
                id: item
                required property var modelData

                objectName: "trope" + modelData.name
                topInset: 0
                bottomInset: 0
                onClicked: block.selected(modelData.trope)

                contentItem: MarkupText {
                    markup: item.modelData.markup
                    font { pixelSize: Theme.smallSize; weight: Font.Medium }
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
