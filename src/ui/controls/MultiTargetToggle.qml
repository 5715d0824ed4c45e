import QtQuick

// Shows a control's on or off state by fading any number of its items together. While it is hidden or disabled it
// follows its value without a fade, so it is right as soon as it is back.
Item {
    id: toggle
    property bool isOn: false
    property list<Item> targets
    property real alphaOn: 1
    property real alphaOff: 0
    // False switches at once, which suits a whole group of items.
    property bool fades: true
    property real alpha: isOn ? alphaOn : alphaOff

    function apply() {
        for (let index = 0; index < targets.length; ++index) {
            if (targets[index])
                targets[index].opacity = alpha
        }
    }

    onAlphaChanged: apply()
    onTargetsChanged: apply()
    Component.onCompleted: apply()

    Behavior on alpha {
        enabled: toggle.fades && toggle.visible && toggle.enabled
        NumberAnimation { duration: 100 }
    }
}
