pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

// The stories that the answers led to, the best match first, and the way on to all the others.
FadeGroup {
    id: screen
    required property OnboardingUI presenter

    SteadyList {
        id: novels
        // Once out of sight, the pictures of its rows are let go: the quiz does not come back.
        source: screen.visible ? screen.presenter.novels : []
    }

    Column {
        id: heading
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
        y: Theme.spaceHuge * 2
        spacing: Theme.spaceSmall

        TitleText {
            width: parent.width
            text: Terms.tr("Onboarding/picked_title")
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
        }
        BodyText {
            width: parent.width
            text: Terms.tr("Onboarding/picked_subtitle")
            color: Theme.textSoft
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // The cards fade in after the rest of the screen, more slowly.
    FadeGroup {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: seeMore.top }
        anchors { topMargin: Theme.spaceWide; bottomMargin: Theme.space }
        shown: screen.presenter.novelsShown
        duration: 1200

        Flickable {
            id: list
            anchors.fill: parent
            contentHeight: cards.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: cards
                anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
                spacing: Theme.space

                Repeater {
                    model: novels.items

                    NovelCard {
                        required property var modelData
                        required property int index

                        width: cards.width
                        novel: modelData
                        taking: screen.presenter.novelsInputEnabled
                        onClicked: screen.presenter.PickNovel(index)
                    }
                }
            }
        }

        // More cards below on a short window.
        Shade {
            anchors { left: list.left; right: list.right; bottom: list.bottom }
            height: Theme.spaceHuge * 2
            opacity: list.atYEnd ? 0 : 1
            visible: list.contentHeight > list.height

            Behavior on opacity {
                NumberAnimation { duration: Theme.normal }
            }
        }
    }

    SecondaryButton {
        id: seeMore
        objectName: screen.presenter.inputEnabled ? "seeMore" : ""
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 2 * Theme.spaceWide; rightMargin: 2 * Theme.spaceWide; bottomMargin: Theme.spaceWide }
        text: Terms.tr("Onboarding/see_more")
        onClicked: screen.presenter.OnSeeMorePressed()
    }
}
