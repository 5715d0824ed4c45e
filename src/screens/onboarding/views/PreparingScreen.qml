pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Onboarding
import Vantorel.Ui

// While the quiz picks its stories and the game starts underneath: a deck of covers shuffling, the steps of the
// picking ticked off one by one with what each found in the answers, and the bar of the whole.
FadeGroup {
    id: screen
    required property OnboardingUI presenter

    objectName: "preparingScreen"

    SteadyList {
        id: deck
        source: screen.presenter.deck
    }
    SteadyList {
        id: steps
        source: screen.presenter.steps
    }

    TitleText {
        id: title
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }
        y: Math.max(Theme.spaceHuge * 2, parent.height * 0.09)
        text: Terms.tr("Onboarding/preparing_title")
        font.pixelSize: Theme.titleSize
        horizontalAlignment: Text.AlignHCenter
    }

    // The deck spreads down and to the right from its top card, so its middle sits left of the screen's.
    DeckView {
        id: cards
        cardWidth: Math.min(224, (parent.height - 560) * 0.5 + 110)
        x: (parent.width - cardWidth) / 2 - 36
        y: title.y + title.height + (stepsBlock.y - title.y - title.height - cardHeight - 60) / 2
        entries: deck.items
        running: screen.presenter.deckRunning
    }

    FadeGroup {
        id: stepsBlock
        anchors { left: parent.left; right: parent.right; bottom: bar.top }
        anchors { leftMargin: Theme.spaceHuge; rightMargin: Theme.spaceHuge; bottomMargin: Theme.spaceWide }
        height: list.height
        shown: screen.presenter.stepsShown
        duration: 800

        Column {
            id: list
            width: parent.width
            spacing: Theme.space

            Repeater {
                model: steps.items

                PreparingStep {
                    required property var modelData

                    width: list.width
                    label: modelData.label
                    summary: modelData.summary
                    done: modelData.done
                }
            }
        }
    }

    ProgressBar {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: Theme.spaceHuge; rightMargin: Theme.spaceHuge; bottomMargin: Theme.spaceHuge + Theme.space }
        value: screen.presenter.progress
        animated: false
    }
}
