import QtQuick
import Vantorel.Shared
import Vantorel.Ui

// The titles of the two pages, with an underline that follows the swipe, and the balances.
Item {
    id: header
    required property CurrencyToolbars toolbars
    property bool showsHeartHunt: false
    property real position: 0
    // The titles keep their state until a page is nearly in place.
    property bool firstActive: true
    signal pageChosen(int page)
    signal heartHuntChosen

    implicitHeight: 64
    onPositionChanged: if (position <= 0.1 || position >= 0.9) firstActive = position <= 0.1

    component PageTitle: Pressable {
        id: title
        property bool active

        horizontalPadding: Theme.spaceSmall

        contentItem: TitleText {
            text: title.text
            color: title.active ? Theme.text : Theme.alpha(Theme.text, 0.62)
            font.pixelSize: Theme.headingSize
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
    }

    Row {
        id: titles
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin - Theme.spaceSmall
        // Long titles give way to the balances.
        scale: Math.min(1, ((hunt.visible ? hunt.x : balances.x) - x) / width)
        transformOrigin: Item.Left

        PageTitle {
            id: discover
            objectName: "discoverTitle"
            text: Terms.tr("Home/discover")
            active: header.firstActive
            onClicked: header.pageChosen(0)

            Rectangle {
                x: Theme.spaceSmall + header.position * category.x
                y: parent.height - Theme.spaceTiny
                width: discover.availableWidth + header.position * (category.width - discover.width)
                height: 3
                radius: height / 2
                gradient: AccentGradient {}
            }
        }
        PageTitle {
            id: category
            objectName: "categoriesTitle"
            text: Terms.tr("Home/categories")
            active: !header.firstActive
            onClicked: header.pageChosen(1)
        }
    }
    Pressable {
        id: hunt
        objectName: "heartHuntButton"
        anchors { right: balances.left; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        visible: header.showsHeartHunt
        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.touchTarget
        padding: 9

        background: Rectangle {
            radius: height / 2
            color: Theme.glass
            border.color: Theme.alpha(Theme.rose, 0.45)
        }
        contentItem: Sprite { size: 26; source: "image://content/Interface/hunt_heart" }
        onClicked: header.heartHuntChosen()
    }
    CurrencyHeader {
        id: balances
        toolbars: header.toolbars
        // Opening a story costs no keys.
        infinitySign: true
        anchors { right: parent.right; rightMargin: Theme.spaceLarge; verticalCenter: parent.verticalCenter }
    }
}
