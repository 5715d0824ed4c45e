pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

Item {
    id: view
    required property ChooseLanguageUI presenter

    Popup {
        objectName: "languagePopup"
        closable: true
        iconName: "translate"
        title: Terms.tr("Settings/choose_language")
        onDismissed: {
            view.presenter.SendEvent("lang_change_close")
            view.presenter.Hide()
        }

        Repeater {
            model: view.presenter.languageToggles

            // The language in use is drawn picked, and cannot be pressed.
            Pressable {
                id: toggle
                required property var modelData
                readonly property bool isOn: modelData.locale === view.presenter.current

                objectName: "language_" + modelData.locale
                Layout.fillWidth: true
                implicitHeight: 48
                horizontalPadding: Theme.spaceLarge
                enabled: !isOn
                opacity: 1
                onClicked: view.presenter.ChooseLanguage(toggle.modelData.locale)

                background: Rectangle {
                    radius: height / 2
                    color: toggle.isOn ? Theme.alpha(Theme.rose, 0.16) : toggle.down ? Theme.wash : "transparent"
                    border.color: toggle.isOn ? Theme.alpha(Theme.rose, 0.6) : Theme.hairline
                }
                contentItem: RowLayout {
                    spacing: Theme.space

                    BodyText {
                        Layout.fillWidth: true
                        text: toggle.modelData.name
                        color: toggle.isOn ? Theme.text : Theme.textSoft
                        font.weight: toggle.isOn ? Font.DemiBold : Font.Normal
                    }
                    Icon {
                        visible: toggle.isOn
                        name: "check"
                        size: 20
                        color: Theme.rose
                    }
                }
            }
        }
    }
}
