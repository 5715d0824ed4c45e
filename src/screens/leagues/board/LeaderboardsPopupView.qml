import QtQuick
import Vantorel.Leagues
import Vantorel.Ui

Rectangle {
    id: view
    required property LeaderboardsPopup presenter

    color: Theme.ground

    IconButton {
        id: back
        objectName: "closeLeaderboards"
        floating: false
        iconName: "arrow_back"
        onClicked: view.presenter.CloseLeaderboards()

        BackAction { onTriggered: back.clicked() }
    }
}
