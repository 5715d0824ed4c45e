pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Profile
import Vantorel.Shared
import Vantorel.Ui

// The player's look: the avatar in its frame over the night sky, the name and the bio, and the avatars and frames to
// choose from on two pages. The button at the foot buys what is for sale, or saves.
Rectangle {
    id: view
    required property IconSelectionPopup presenter

    color: Theme.ground

    Connections {
        target: view.presenter
        function onScrolledToTop() {
            avatarScroll.contentY = 0
            frameScroll.contentY = 0
        }
    }
    InputBlocker {}
    Image {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: sourceSize.height * width / sourceSize.width
        source: "image://content/Interface/profile_sky"
        fillMode: Image.PreserveAspectFit
    }
    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceLarge }
        height: 64
        spacing: Theme.spaceTiny

        IconButton {
            id: back
            objectName: "closeEditor"
            floating: false
            iconName: "arrow_back"
            onClicked: view.presenter.Close()

            BackAction { onTriggered: back.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Customize/title")
            font.pixelSize: Theme.headingSize
            elide: Text.ElideRight
        }
        CurrencyHeader { toolbars: view.presenter.toolbars }
    }
    ColumnLayout {
        id: head
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.margin; topMargin: 0 }
        spacing: Theme.space

        PortraitView {
            Layout.alignment: Qt.AlignHCenter
            portrait: view.presenter.portrait
            size: 156
        }
        EmojiTextField {
            id: nameField
            objectName: "nameInputField"
            Layout.fillWidth: true
            rightPadding: Theme.spaceLarge + Theme.iconSize
            font.weight: Font.DemiBold
            placeholderText: Terms.tr("your-name")
            text: view.presenter.name
            onTextEdited: view.presenter.name = text

            Icon {
                anchors { right: parent.right; rightMargin: Theme.spaceLarge; verticalCenter: parent.verticalCenter }
                name: "edit"
                size: 18
                color: Theme.textMuted
                visible: !nameField.activeFocus
            }
        }
        Pressable {
            objectName: view.presenter.bio.previewShown ? "bioButton" : "bioPlusButton"
            Layout.fillWidth: true
            implicitHeight: Theme.touchTarget
            pressedScale: 0.98
            onClicked: view.presenter.bio.OpenBioPopup()

            background: Rectangle {
                radius: Theme.radius
                color: parent.down ? Theme.surfaceRaised : Theme.alpha(Theme.surface, 0.8)
                border.color: Theme.hairline
            }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge }
                spacing: Theme.spaceSmall

                Icon {
                    name: view.presenter.bio.previewShown ? "format_quote" : "add"
                    size: 20
                    color: Theme.lilac
                }
                PlayerText {
                    objectName: "bioText"
                    Layout.fillWidth: true
                    playerText: view.presenter.bio.previewShown ? view.presenter.bio.previewText
                                                                : Terms.tr("Customize/add_bio")
                    color: view.presenter.bio.previewShown ? Theme.textSoft : Theme.textMuted
                    font.pixelSize: Theme.smallSize
                    font.italic: view.presenter.bio.previewShown
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                Icon {
                    name: "edit"
                    size: 18
                    color: Theme.textMuted
                    visible: view.presenter.bio.previewShown
                }
            }
        }
        SegmentedTabs {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            tabs: [{ name: "avatarsTab", text: Terms.tr("Customize/avatars") },
                   { name: "framesTab", text: Terms.tr("Customize/frames") }]
            currentIndex: Math.round(view.presenter.pages.position)
            highlightIndex: view.presenter.pages.position
            onChosen: index => view.presenter.ChangeTab(index)
        }
    }
    SwipePages {
        id: pages
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: foot.top; topMargin: Theme.space }
        swiper: view.presenter.pages
        clip: true

        leftPage: ColumnLayout {
            anchors.fill: parent
            spacing: Theme.space

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spaceSmall

                Repeater {
                    model: [{ gender: "Female", text: Terms.tr("Customize/gender_female") },
                            { gender: "Male", text: Terms.tr("Customize/gender_male") },
                            { gender: "Unknown", text: Terms.tr("Customize/gender_other") }]

                    Chip {
                        required property var modelData

                        objectName: "gender" + modelData.gender
                        text: modelData.text
                        selected: view.presenter.gender === modelData.gender
                        onClicked: view.presenter.ChangeGender(modelData.gender)
                    }
                }
            }
            Flickable {
                id: avatarScroll
                objectName: "avatarsScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: avatars.height + Theme.spaceLarge
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Grid {
                    id: avatars
                    readonly property int cell: Math.floor((avatarScroll.width - 2 * Theme.margin - (columns - 1) * spacing) / columns)
                    x: Math.floor((avatarScroll.width - width) / 2)
                    y: Theme.spaceTiny
                    columns: 3
                    spacing: Theme.space

                    Repeater {
                        model: view.presenter.avatarTiles

                        AvatarTile {
                            required property IconPreviewButton modelData

                            width: avatars.cell
                            item: modelData
                        }
                    }
                }
                WheelScroll { list: avatarScroll }
            }
        }
        rightPage: Flickable {
            id: frameScroll
            objectName: "framesScroll"
            anchors.fill: parent
            contentHeight: frames.height + Theme.spaceLarge
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Grid {
                id: frames
                readonly property int cell: Math.floor((frameScroll.width - 2 * Theme.margin - (columns - 1) * spacing) / columns)
                x: Math.floor((frameScroll.width - width) / 2)
                y: Theme.spaceTiny
                columns: 3
                columnSpacing: Theme.space
                rowSpacing: Theme.spaceSmall

                Repeater {
                    model: view.presenter.frameTiles

                    FrameTile {
                        required property FramePreviewButton modelData

                        width: frames.cell
                        item: modelData
                        avatarSource: view.presenter.portrait.avatar
                    }
                }
            }
            WheelScroll { list: frameScroll }
        }
    }
    Rectangle {
        id: foot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.buttonHeight + 2 * Theme.spaceLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.ground, 0) }
            GradientStop { position: 0.35; color: Theme.ground }
        }

        PrimaryButton {
            objectName: "buyIconButton"
            anchors { fill: parent; margins: Theme.spaceLarge; leftMargin: Theme.margin; rightMargin: Theme.margin }
            visible: view.presenter.buyShown
            premium: true
            onClicked: view.presenter.OnBuyButtonPressed()

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceSmall

                BodyText {
                    objectName: "buyButtonPrice"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.presenter.buyText
                    color: Theme.textOnAccent
                    font.weight: Font.Bold
                }
                Sprite {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 22
                    source: "image://content/Interface/diamond"
                }
            }
        }
        CaptionText {
            objectName: "lockedHint"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            visible: text !== "" && !view.presenter.buyShown && !view.presenter.saveShown
            text: view.presenter.hint
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            id: saveHolder
            anchors.fill: parent
            visible: view.presenter.saveShown && !view.presenter.buyShown
            // It comes where the buy button was: the second tap of a double tap on that one is no save.
            onVisibleChanged: if (visible) fadeIn.restart()

            NumberAnimation {
                id: fadeIn
                target: saveHolder
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.normal
            }
            PrimaryButton {
                objectName: "saveChangesButton"
                anchors { fill: parent; margins: Theme.spaceLarge; leftMargin: Theme.margin; rightMargin: Theme.margin }
                text: Terms.tr("Customize/save")
                onClicked: if (!fadeIn.running) view.presenter.SaveSelections()
            }
        }
    }
    BioDialog { bio: view.presenter.bio }
}
