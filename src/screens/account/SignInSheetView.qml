pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

Item {
    id: view
    required property SignInSheet presenter
    readonly property bool google: presenter.provider === "Google"
    readonly property int page: presenter.page
    onPageChanged: password.clear()
    // The network's own colours, as its sheets on a phone in the dark have them.
    readonly property color tint: google ? "#8AB4F8" : "#3D7BF2"
    readonly property color ink: google ? "#10213F" : "#FFFFFF"
    readonly property string mark: presenter.provider ? "image://content/Interface/Social" + presenter.provider : ""

    Sheet {
        id: sheet
        objectName: "signInSheet"
        open: view.presenter.open
        // Not while it slides up, so that the second tap of the tap that opened it cannot close it.
        onDismissed: if (!sheet.panel.rising) view.presenter.Cancel()
        onOpenChanged: name.clear()

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Sprite { size: 22; source: view.mark }
            CaptionText {
                Layout.fillWidth: true
                text: view.google ? Terms.tr("Account/google_header") : Terms.tr("Account/facebook_header")
                color: view.google ? Theme.textSoft : view.tint
                font.pixelSize: Theme.smallSize
                font.weight: view.google ? Font.Normal : Font.DemiBold
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: view.google ? 1 : 2
            color: view.google ? Theme.hairline : view.tint
        }

        // The accounts of this device.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Choose
            spacing: Theme.spaceTiny

            TitleText {
                Layout.fillWidth: true
                text: view.google ? Terms.tr("Account/google_choose_title") : Terms.tr("Account/facebook_choose_title")
                font.family: Theme.sans
                font.pixelSize: Theme.headingSize
                lineHeight: 1
            }
            BodyText {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceSmall
                text: view.google ? Terms.tr("Account/google_choose_text") : Terms.tr("Account/facebook_choose_text")
                color: Theme.textMuted
                font.pixelSize: Theme.smallSize
            }
            Repeater {
                model: view.presenter.accounts

                AccountRow {
                    required property var modelData
                    required property int index
                    objectName: "account" + index
                    text: modelData.name
                    name: modelData.name
                    initial: modelData.initial
                    detail: Terms.tr("Account/network_account", {NETWORK: view.presenter.provider})
                    enabled: !view.presenter.busy
                    onClicked: view.presenter.Choose(index)
                }
            }
            AccountRow {
                objectName: "addAccount"
                iconName: "person_add"
                text: view.google ? Terms.tr("Account/google_add_account") : Terms.tr("Account/facebook_add_account")
                onClicked: view.presenter.AddAnother()
            }
            Spinner {
                Layout.alignment: Qt.AlignHCenter
                visible: view.presenter.busy
                color: view.tint
                size: Theme.iconSize
            }
            CaptionText {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                text: Terms.tr("Account/share_name", {NETWORK: view.presenter.provider})
            }
        }

        // A new account, or one that this device has not yet.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Add
            spacing: Theme.space

            TitleText {
                Layout.fillWidth: true
                text: view.google ? Terms.tr("Account/google_add_title") : Terms.tr("Account/facebook_add_title")
                font.family: Theme.sans
                font.pixelSize: Theme.headingSize
                lineHeight: 1
            }
            BodyText {
                Layout.fillWidth: true
                text: Terms.tr("Account/sheet_text", {PROVIDER: view.presenter.provider})
                color: Theme.textMuted
                font.pixelSize: Theme.smallSize
            }
        }

        // An account of this device whose access the network has ended.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Password
            spacing: Theme.space

            TitleText {
                Layout.fillWidth: true
                text: Terms.tr("Account/password_title")
                font.family: Theme.sans
                font.pixelSize: Theme.headingSize
                lineHeight: 1
            }
            AccountRow {
                text: view.presenter.chosenName
                name: view.presenter.chosenName
                initial: view.presenter.chosenInitial
                detail: Terms.tr("Account/network_account", {NETWORK: view.presenter.provider})
                enabled: false
                opacity: 1
            }
            BodyText {
                Layout.fillWidth: true
                text: Terms.tr("Account/password_text", {NETWORK: view.presenter.provider})
                color: Theme.textMuted
                font.pixelSize: Theme.smallSize
            }
        }
        TextField {
            id: name
            objectName: "accountName"
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Add
            maximumLength: 24
            placeholderText: Terms.tr("Account/name")
            onAccepted: password.forceActiveFocus()
        }
        TextField {
            id: password
            objectName: "accountPassword"
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Add || view.page === SignInSheet.Password
            echoMode: TextInput.Password
            placeholderText: Terms.tr("Account/password")
            onAccepted: view.presenter.Confirm(name.text, password.text)
        }

        // The first use of an account in the game.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Consent
            spacing: Theme.space

            AccountBadge {
                Layout.alignment: Qt.AlignHCenter
                visible: !view.google
                implicitWidth: 72
                implicitHeight: 72
                name: view.presenter.chosenName
                initial: view.presenter.chosenInitial
            }
            TitleText {
                Layout.fillWidth: true
                horizontalAlignment: view.google ? Text.AlignLeft : Text.AlignHCenter
                text: view.google ? Terms.tr("Account/google_consent_title")
                                  : Terms.tr("Account/facebook_consent_title", {NAME: view.presenter.chosenName})
                font.family: Theme.sans
                font.pixelSize: Theme.headingSize
                lineHeight: 1
            }
            AccountRow {
                visible: view.google
                text: view.presenter.chosenName
                name: view.presenter.chosenName
                initial: view.presenter.chosenInitial
                detail: Terms.tr("Account/network_account", {NETWORK: view.presenter.provider})
                enabled: false
                opacity: 1
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Icon { name: "badge"; color: view.tint }
                BodyText {
                    Layout.fillWidth: true
                    text: Terms.tr("Account/consent_name")
                    font.pixelSize: Theme.smallSize
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Icon { name: "cloud_sync"; color: view.tint }
                BodyText {
                    Layout.fillWidth: true
                    text: Terms.tr("Account/consent_progress")
                    font.pixelSize: Theme.smallSize
                }
            }
        }

        // What went wrong; closing ends the sign-in.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.page === SignInSheet.Failed
            spacing: Theme.space

            Emblem {
                Layout.alignment: Qt.AlignHCenter
                iconName: "cloud_off"
                tint: Theme.danger
            }
            TitleText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Terms.tr("Account/failed_title")
                font.family: Theme.sans
                font.pixelSize: Theme.headingSize
                lineHeight: 1
            }
            BodyText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Terms.tr("Account/failed_text", {NETWORK: view.presenter.provider})
                color: Theme.textMuted
                font.pixelSize: Theme.smallSize
            }
        }

        BodyText {
            objectName: "signInProblem"
            Layout.fillWidth: true
            visible: text !== ""
            text: view.presenter.problemTerm ? Terms.tr(view.presenter.problemTerm) : ""
            color: Theme.danger
            font.pixelSize: Theme.smallSize
        }
        NetworkButton {
            objectName: view.page === SignInSheet.Consent ? "allowAccount" : "submitAccount"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            visible: view.page !== SignInSheet.Choose
            tint: view.tint
            ink: view.ink
            busy: view.presenter.busy
            enabled: (!name.visible || name.text.trim() !== "") && (!password.visible || password.text !== "")
            text: view.page === SignInSheet.Failed ? Terms.tr("Account/close")
                : view.page === SignInSheet.Consent
                  ? (view.google ? Terms.tr("Account/continue")
                                 : Terms.tr("Account/continue_as", {NAME: view.presenter.chosenName}))
                : view.google ? Terms.tr("Account/next") : Terms.tr("Account/log_in")
            onClicked: view.presenter.Confirm(name.text, password.text)
        }
        LabelButton {
            objectName: "cancelSignIn"
            Layout.fillWidth: true
            visible: view.page !== SignInSheet.Failed
            text: view.page === SignInSheet.Choose || view.presenter.accounts.length === 0 ? Terms.tr("Account/cancel")
                                                                                         : Terms.tr("Account/back")
            onClicked: view.presenter.Back()
        }
    }
}
