pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Hearts
import Vantorel.Shared
import Vantorel.Ui

Item {
    id: view
    required property HeartHuntPopup presenter

    Popup {
        id: popup
        closable: true
        title: Terms.tr("HeartHunt/title")
        onDismissed: view.presenter.OnClose()

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 176
            implicitHeight: 176

            Rectangle {
                anchors { fill: parent; margins: 22 }
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.alpha(Theme.rose, 0.22) }
                    GradientStop { position: 1; color: Theme.alpha(Theme.violet, 0.06) }
                }
            }
            HeartProgressRing {
                objectName: "heartProgress"
                anchors.fill: parent
                progress: view.presenter.progress
            }
            Sprite {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 38 }
                size: 64
                source: "image://content/Interface/hunt_heart"
            }
            TitleText {
                objectName: "heartsFound"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                text: view.presenter.heartsFound
                font.pixelSize: Theme.headingSize
            }
        }
        CaptionText {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.spaceSmall
            text: Terms.tr("HeartHunt/found")
            color: Theme.textMuted
        }
        BodyText {
            objectName: view.presenter.finished ? "heartHuntFinished" : "heartHuntInProgress"
            Layout.fillWidth: true
            text: view.presenter.finished ? Terms.tr("HeartHunt/finished") : Terms.tr("HeartHunt/inProgress")
            color: Theme.textSoft
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spaceSmall
            spacing: Theme.spaceSmall

            Repeater {
                model: view.presenter.goals

                HeartGoal {
                    required property var modelData
                    hearts: modelData.hearts
                    diamonds: modelData.diamonds
                    reached: modelData.reached
                }
            }
        }
        PrimaryButton {
            objectName: "keepLooking"
            Layout.fillWidth: true
            visible: !view.presenter.finished
            text: Terms.tr("HeartHunt/keepLooking")
            onClicked: view.presenter.OnClose()
        }
    }
    // The diamonds a goal pays come down on this bar, and leave with it once they are counted.
    BalanceField {
        id: diamonds
        objectName: "heartHuntDiamonds"
        readonly property real offset: 120

        anchors.horizontalCenter: parent.horizontalCenter
        y: -height + view.presenter.barShift * diamonds.offset
        visible: view.presenter.barShift > 0
        source: "image://content/Interface/diamond"
        text: view.presenter.animation.diamonds
    }
    CurrencyFlight {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        width: 200
        height: 140
        animation: view.presenter.animation
        diamondsField: diamonds
    }
    ConfettiShower {
        id: confetti
        anchors.fill: parent
        Component.onCompleted: if (view.presenter.confettiRuns > 0) confetti.play()
    }
    Connections {
        target: view.presenter
        function onConfettiPlayed() { confetti.play(); }
    }
}
