import QtQuick
import Vantorel.Currency
import Vantorel.Playback
import Vantorel.Ui

Item {
    id: view
    required property InGameHeader presenter
    readonly property TopMenuAnimator topMenu: presenter.topMenu
    readonly property int slideMs: 1000 * topMenu.slideSeconds

    // The font follows the reader's; the bar keeps its size.
    FontChanger {
        id: fonts
        settings: view.presenter.fontSettings
        defaultFont: Theme.sans
    }

    MouseArea {
        objectName: "tapArea"
        width: parent.width
        height: Theme.touchTarget + 2 * Theme.spaceLarge
        enabled: view.topMenu.tapAreaEnabled
        onClicked: view.topMenu.OnTapArea()

        // Shows where the menu has gone.
        Icon {
            x: home.x + (home.width - width) / 2
            opacity: view.topMenu.menuOpen ? 0 : 0.6
            name: "expand_more"

            Behavior on opacity {
                NumberAnimation { duration: view.slideMs }
            }
        }
    }
    IconButton {
        id: home
        objectName: "storyHome"
        x: Theme.spaceLarge
        y: view.topMenu.menuOpen ? Theme.spaceLarge : -height
        iconName: "home"
        onClicked: view.presenter.OnHomeButtonClick()

        // Also while the menu is tucked away: a way out of the story is always there.
        BackAction { onTriggered: home.clicked() }

        Behavior on y {
            NumberAnimation { duration: view.slideMs; easing.type: Easing.OutQuint }
        }
    }
    IconButton {
        id: pause
        objectName: "storyPause"
        x: home.x + home.width + Theme.spaceSmall
        y: home.y
        iconName: "pause"
        onClicked: view.presenter.OnPauseClick()
    }
    IconButton {
        objectName: "storyBacklog"
        x: pause.x + pause.width + Theme.spaceSmall
        y: home.y
        iconName: "auto_stories"
        onClicked: view.presenter.OnBacklogClick()
    }
    BalanceField {
        id: diamonds
        objectName: "collectedDiamonds"
        x: parent.width - width - Theme.spaceLarge
        y: view.topMenu.diamondsOpen ? Theme.spaceLarge + (home.height - height) / 2 : -height
        source: "image://content/Interface/diamond"
        text: view.presenter.animation.diamonds
        fontFamily: fonts.font

        Behavior on y {
            NumberAnimation { duration: view.slideMs; easing.type: Easing.OutQuint }
        }
    }
    CurrencyFlight {
        anchors.centerIn: parent
        width: parent.width / 2
        height: width
        animation: view.presenter.animation
        diamondsField: diamonds
    }
}
