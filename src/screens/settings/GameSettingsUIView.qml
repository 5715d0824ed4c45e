import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

Rectangle {
    id: view
    required property GameSettingsUI presenter

    color: Theme.ground

    RowLayout {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: Theme.spaceSmall; rightMargin: Theme.spaceSmall }
        height: 64
        spacing: 0

        IconButton {
            id: back
            objectName: "closeSettings"
            floating: false
            iconName: "arrow_back"
            onClicked: {
                view.presenter.SendEvent("profile_back")
                view.presenter.Hide()
            }

            BackAction { onTriggered: back.clicked() }
        }
        TitleText {
            Layout.fillWidth: true
            text: Terms.tr("Settings/title")
            font.pixelSize: Theme.headingSize
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IconButton {
            objectName: "settingsBackToHome"
            floating: false
            iconName: "home"
            iconColor: Theme.textSoft
            onClicked: view.presenter.backToHome.OnBackToHome()
        }
    }
    Flickable {
        id: scroll
        objectName: "settingsScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.spaceLarge; rightMargin: Theme.spaceLarge }
        // Room at the foot for the copied notice, which would otherwise hide the id it is about on a short screen.
        contentHeight: column.height + copiedNotice.height + 2 * Theme.spaceHuge
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: scroll.width
            spacing: Theme.spaceWide

            SettingsGroup {
                title: Terms.tr("Settings/section_game")

                SettingsRow {
                    objectName: "soundSetting"
                    iconName: "volume_up"
                    text: Terms.tr("Settings/sound")
                    toggle: view.presenter.sound
                    onClicked: {
                        view.presenter.sound.ChangeValue()
                        view.presenter.SendEvent("profile_sound")
                    }
                }
                SettingsRow {
                    objectName: "fpsSetting"
                    iconName: "animation"
                    text: Terms.tr("Settings/smooth_animation")
                    caption: Terms.tr("Settings/smooth_animation_caption")
                    toggle: view.presenter.fps
                    onClicked: {
                        view.presenter.fps.ChangeValue()
                        view.presenter.SendEvent("profile_fps")
                    }
                }
                SettingsRow {
                    objectName: "privateProfileSetting"
                    iconName: "lock_outline"
                    text: Terms.tr("Settings/private_profile")
                    caption: Terms.tr("Settings/private_profile_caption")
                    toggle: view.presenter.privateProfile
                    onClicked: view.presenter.privateProfile.ChangeValue()
                }
                SettingsRow {
                    objectName: "languageSetting"
                    iconName: "translate"
                    text: Terms.tr("Settings/language")
                    value: view.presenter.languageName
                    opens: true
                    onClicked: view.presenter.ShowLanguagePopup()
                }
                SettingsRow {
                    objectName: "referralSetting"
                    iconName: "group_add"
                    text: Terms.tr("Referral/title")
                    opens: true
                    onClicked: view.presenter.referral.OnClick()
                }
            }
            SettingsGroup {
                title: Terms.tr("Settings/section_help")

                SettingsRow {
                    objectName: "contactSupport"
                    iconName: "mail_outline"
                    text: Terms.tr("Settings/contact_support")
                    opens: true
                    onClicked: {
                        view.presenter.MailSupport()
                        view.presenter.SendEvent("profile_support")
                    }
                }
                SettingsRow {
                    objectName: "termsOfUse"
                    iconName: "description"
                    text: Terms.tr("Start/terms_of_use")
                    opens: true
                    onClicked: {
                        view.presenter.OpenTermsOfUse()
                        view.presenter.SendEvent("profile_tos")
                    }
                }
                SettingsRow {
                    objectName: "privacyPolicy"
                    iconName: "verified_user"
                    text: Terms.tr("Start/privacy_policy")
                    opens: true
                    onClicked: {
                        view.presenter.OpenPrivacyPolicy()
                        view.presenter.SendEvent("profile_pp")
                    }
                }
            }
            SettingsGroup {
                title: Terms.tr("Settings/section_account")

                SettingsRow {
                    objectName: "deleteAccount"
                    iconName: "delete_outline"
                    text: Terms.tr("Settings/delete_account")
                    tint: Theme.danger
                    onClicked: {
                        view.presenter.ShowDeleteFlow()
                        view.presenter.SendEvent("profile_delete_acc")
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceTiny

                CaptionText {
                    objectName: "versionText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: view.presenter.versionText
                    color: Theme.textFaint
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter

                    CaptionText {
                        objectName: "playerIdText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, column.width - copy.width)
                        text: view.presenter.playerIdText
                        color: Theme.textFaint
                        wrapMode: Text.WrapAnywhere
                    }
                    IconButton {
                        id: copy
                        objectName: "copyId"
                        floating: false
                        iconName: "content_copy"
                        iconColor: Theme.textMuted
                        onClicked: view.presenter.CopyId()
                    }
                }
            }
        }
        WheelScroll { list: scroll }
    }
    // Over the foot of the page, where the id is.
    Rectangle {
        id: copiedNotice
        objectName: "copiedToClipboard"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceHuge }
        width: copied.implicitWidth + 2 * Theme.spaceLarge
        height: Theme.touchTarget - Theme.spaceTiny
        radius: height / 2
        color: Theme.surfaceRaised
        border.color: Theme.hairline
        opacity: view.presenter.copiedToClipboard ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 1000; easing.type: Easing.InOutSine }
        }

        BodyText {
            id: copied
            anchors.centerIn: parent
            text: Terms.tr("Settings/copied")
            font.pixelSize: Theme.smallSize
        }
    }
}
