import QtQuick
import Vantorel.Hearts
import Vantorel.Shared

// The heart sits in the scene, a little off its middle, where an eye that wanders finds it.
Item {
    id: view
    required property GameplayHeartHunt presenter

    HeartView {
        x: parent.width * 0.78 - width / 2
        y: parent.height * 0.34
        hearts: view.presenter.hearts
        heartId: view.presenter.heartId
        shown: view.presenter.heartShown
        destroyOnComplete: false
        onTakingChanged: if (taking) view.presenter.HideWithDelay(2)
    }
}
