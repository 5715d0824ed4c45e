import QtQuick
import QtQuick.Layouts
import Vantorel.Account
import Vantorel.Ui

Item {
    id: view
    required property SignInSheet presenter

    Sheet {
        objectName: "signInSheet"
        open: view.presenter.open
        title: Terms.tr("Account/sheet_title")
        onDismissed: view.presenter.Cancel()
        onOpenChanged: {
            password.clear()
            if (open) name.forceActiveFocus()
        }

        BodyText {
            Layout.fillWidth: true
            text: Terms.tr("Account/sheet_text", {PROVIDER: view.presenter.provider})
            color: Theme.textSoft
            font.pixelSize: Theme.smallSize
        }
        TextField {
            id: name
            objectName: "accountName"
            Layout.fillWidth: true
            maximumLength: 24
            placeholderText: Terms.tr("Account/name")
            onAccepted: password.forceActiveFocus()
        }
        TextField {
            id: password
            objectName: "accountPassword"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            placeholderText: Terms.tr("Account/password")
            onAccepted: view.presenter.Submit(name.text, password.text)
        }
        BodyText {
            Layout.fillWidth: true
            visible: text !== ""
            text: view.presenter.problemTerm ? Terms.tr(view.presenter.problemTerm) : ""
            color: Theme.danger
            font.pixelSize: Theme.smallSize
        }
        PrimaryButton {
            objectName: "signIn"
            Layout.fillWidth: true
            enabled: name.text.trim() !== "" && password.text !== ""
            busy: view.presenter.busy
            text: Terms.tr("Account/sign_in")
            onClicked: view.presenter.Submit(name.text, password.text)
        }
        LabelButton {
            objectName: "cancelSignIn"
            Layout.fillWidth: true
            text: Terms.tr("Account/cancel")
            onClicked: view.presenter.Cancel()
        }
    }
}
