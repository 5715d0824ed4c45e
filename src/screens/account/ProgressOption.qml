import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

// One of the two saves that the player may keep.
Pressable {
    id: option
    property string iconName
    property string detail
    property bool chosen: false

    padding: Theme.space
    pressedScale: 0.98

    background: Card {
        color: option.chosen ? Theme.alpha(Theme.lilac, 0.14) : Theme.wash
        border.color: option.chosen ? Theme.lilac : Theme.hairline
    }
    contentItem: RowLayout {
        spacing: Theme.space

        Icon { name: option.iconName; color: option.chosen ? Theme.lilac : Theme.textSoft }
        ColumnLayout {
            spacing: 2

            BodyText { Layout.fillWidth: true; text: option.text; font.weight: Font.DemiBold }
            CaptionText { Layout.fillWidth: true; text: option.detail; wrapMode: Text.Wrap }
        }
        Icon {
            name: option.chosen ? "radio_button_checked" : "radio_button_unchecked"
            color: option.chosen ? Theme.lilac : Theme.textFaint
        }
    }
}
