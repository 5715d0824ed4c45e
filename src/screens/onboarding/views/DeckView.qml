pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Onboarding

// The stack of story covers that shuffles while the quiz picks: the top card flies off to the right and comes back at
// the bottom of the stack. The deck says where each card goes; this draws them and moves them there.
Item {
    id: deck
    property alias entries: animator.entries
    property alias running: animator.running
    property real cardWidth: 184
    readonly property real cardHeight: cardWidth * 3 / 2

    implicitWidth: cardWidth
    implicitHeight: cardHeight

    DeckAnimator { id: animator }

    Repeater {
        model: animator.cards

        DeckCardView {
            required property DeckCard modelData

            card: modelData
            width: deck.cardWidth
            height: deck.cardHeight
        }
    }
}
