import QtQuick
import Vantorel.Hearts
import Vantorel.Shared
import Vantorel.Ui

// The heart sits at the top of the scene, level with the story bar's buttons and between them and the diamonds: no
// line runs there, neither a dialogue's at the foot nor a chat's, whose messages stop below this band.
Item {
    id: view
    required property GameplayHeartHunt presenter

    HeartView {
        x: parent.width * 0.62 - width / 2
        y: Theme.spaceLarge
        hearts: view.presenter.hearts
        heartId: view.presenter.heartId
        shown: view.presenter.heartShown
        destroyOnComplete: false
        onTakingChanged: if (taking) view.presenter.HideWithDelay(2)
    }
}
