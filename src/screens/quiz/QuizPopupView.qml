pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Currency
import Vantorel.Quiz
import Vantorel.Ui

Item {
    id: view
    required property QuizPopup presenter
    readonly property int panelFade: 300

    component Reward: Row {
        spacing: Theme.spaceSmall

        Sprite {
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            source: "image://content/Interface/diamond"
        }
        TitleText {
            anchors.verticalCenter: parent.verticalCenter
            text: "+" + view.presenter.rewardDiamonds
            color: Theme.gold
            font.pixelSize: Theme.headingSize
        }
    }

    // The quiz itself, over a ground of its own.
    Item {
        id: quiz
        objectName: "quizPanel"
        anchors.fill: parent
        opacity: view.presenter.quizShown ? 1 : 0
        visible: opacity > 0
        enabled: view.presenter.quizShown

        Behavior on opacity {
            NumberAnimation { duration: view.panelFade }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(Theme.ground, Theme.alpha(Theme.violet, 0.12)) }
                GradientStop { position: 0.6; color: Theme.ground }
                GradientStop { position: 1; color: Qt.tint(Theme.ground, Theme.alpha(Theme.rose, 0.08)) }
            }

            InputBlocker {}
        }
        BackAction {
            active: view.presenter.quizShown && !view.presenter.endShown
            onTriggered: view.presenter.DestroyPopup()
        }
        IconButton {
            objectName: "closeQuiz"
            anchors { top: parent.top; right: parent.right; topMargin: Theme.spaceLarge; rightMargin: Theme.margin }
            iconName: "close"
            onClicked: view.presenter.DestroyPopup()
        }
        ColumnLayout {
            id: heading
            anchors { top: parent.top; topMargin: 64; left: parent.left; right: parent.right; margins: Theme.margin }
            spacing: Theme.spaceSmall

            CaptionText {
                objectName: "quizStep"
                Layout.fillWidth: true
                text: view.presenter.stepText
                color: Theme.lilac
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }
            ProgressBar {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 160
                value: view.presenter.progress
            }
            TitleText {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                text: Terms.tr("Quiz/question")
                horizontalAlignment: Text.AlignHCenter
            }
        }
        // The deck, in the middle of the room between the heading and the answers. The card on top follows a drag
        // anywhere over it.
        Item {
            id: deck
            objectName: "quizDeck"
            readonly property real room: answers.y - heading.y - heading.height

            anchors.horizontalCenter: parent.horizontalCenter
            y: heading.y + heading.height + (room - height) / 2
            width: 300
            height: Math.min(460, room - 2 * Theme.spaceWide)

            Repeater {
                model: view.presenter.cards

                QuizCard {
                    required property QuizStory modelData
                    story: modelData
                    width: deck.width
                    // The cards rest a little lower the nearer they lie to the top, each showing an edge above it.
                    height: deck.height - Theme.spaceWide
                }
            }
            MouseArea {
                objectName: "quizSwipe"
                anchors.fill: parent
                anchors.margins: -Theme.spaceWide
                onPressed: mouse => view.presenter.BeginDrag(mouse.x)
                onPositionChanged: mouse => view.presenter.DragTo(mouse.x, view.width)
                onReleased: mouse => view.presenter.EndDrag(mouse.x, view.width)
                onCanceled: view.presenter.EndDrag(0, 0)
            }
        }
        RowLayout {
            id: answers
            anchors { bottom: hint.top; bottomMargin: Theme.spaceLarge; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.spaceWide

            QuizAnswerButton {
                objectName: "quizDislike"
                Layout.alignment: Qt.AlignTop
                text: Terms.tr("Quiz/dislike")
                iconName: "close"
                tint: Theme.textSoft
                active: view.presenter.dislikeActive
                dimming: view.presenter.dislikeOpacity
                onClicked: view.presenter.DislikeButtonPress()
            }
            QuizAnswerButton {
                objectName: "quizNotPlayedYet"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 8
                size: 52
                text: Terms.tr("Quiz/not_played_yet")
                iconName: "auto_stories"
                tint: Theme.violet
                onClicked: view.presenter.NotPlayedYetButtonPress()
            }
            QuizAnswerButton {
                objectName: "quizLike"
                Layout.alignment: Qt.AlignTop
                text: Terms.tr("Quiz/like")
                iconName: "favorite"
                tint: Theme.rose
                active: view.presenter.likeActive
                dimming: view.presenter.likeOpacity
                onClicked: view.presenter.LikeButtonPress()
            }
        }
        CaptionText {
            id: hint
            anchors { bottom: parent.bottom; bottomMargin: Theme.spaceWide; left: parent.left; right: parent.right; margins: Theme.margin }
            text: Terms.tr("Quiz/swipe_hint")
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Popup {
        objectName: "quizIntroduction"
        open: view.presenter.introductionShown
        fadeTime: view.panelFade
        closable: true
        iconName: "style"
        title: Terms.tr("Quiz/intro_title")
        message: Terms.tr("Quiz/intro_text")
        onDismissed: view.presenter.DestroyPopup()

        Reward { Layout.alignment: Qt.AlignHCenter }
        PrimaryButton {
            objectName: "startQuiz"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Quiz/start")
            onClicked: {
                view.presenter.ChangeVisibilityStartPopup(false)
                view.presenter.ChangeVisibilityQuizPopup(true)
            }
        }
    }
    Popup {
        objectName: "quizEnd"
        open: view.presenter.endShown
        fadeTime: view.panelFade
        closable: true
        iconName: "favorite"
        title: Terms.tr("Quiz/end_title")
        message: Terms.tr("Quiz/end_text")
        onDismissed: view.presenter.DestroyPopup()

        Reward { Layout.alignment: Qt.AlignHCenter }
        BodyText {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Quiz/rate_text")
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "rateQuiz"
            Layout.fillWidth: true
            text: Terms.tr("Quiz/rate")
            onClicked: view.presenter.OpenStorePage()
        }
        SecondaryButton {
            objectName: "finishQuiz"
            Layout.fillWidth: true
            text: Terms.tr("Quiz/done")
            onClicked: view.presenter.DestroyPopup()
        }
    }
    SlidingDiamondsField {
        id: diamonds
        objectName: "quizDiamondsBar"
        bar: view.presenter.diamondsBar
    }
    CurrencyFlight {
        anchors.fill: parent
        animation: view.presenter.diamondsBar.animation
        diamondsField: diamonds
    }
}
