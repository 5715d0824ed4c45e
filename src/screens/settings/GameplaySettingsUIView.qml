import QtQuick
import QtQuick.Layouts
import Vantorel.Settings
import Vantorel.Ui

Item {
    id: view
    required property GameplaySettingsUI presenter

    function close() {
        presenter.SendEvent("story_settings_close")
        presenter.Hide()
    }

    Popup {
        objectName: "storySettings"
        closable: true
        iconName: "pause"
        title: Terms.tr("Settings/story_paused")
        onDismissed: view.close()

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: -Theme.spaceLarge
            Layout.rightMargin: -Theme.spaceLarge
            spacing: 0

            SettingsRow {
                objectName: "storySoundSetting"
                iconName: "volume_up"
                text: Terms.tr("Settings/sound")
                toggle: view.presenter.sound
                onClicked: {
                    view.presenter.sound.ChangeValue()
                    view.presenter.SendEvent("story_settings_sound")
                }
            }
            SettingsRow {
                objectName: "storyFpsSetting"
                iconName: "animation"
                text: Terms.tr("Settings/smooth_animation")
                caption: Terms.tr("Settings/smooth_animation_caption")
                toggle: view.presenter.fps
                onClicked: {
                    view.presenter.fps.ChangeValue()
                    view.presenter.SendEvent("story_settings_fps")
                }
            }
            ReadingSetting {
                objectName: "storyTextSize"
                iconName: "format_size"
                text: Terms.tr("Settings/text_size")
                tabs: [0, 1, 2, 3].map(size => ({name: "textSize" + size, text: Terms.tr("Settings/text_size_" + size)}))
                currentIndex: view.presenter.reading.sizeIndex
                onChosen: index => view.presenter.reading.PickSize(index)
            }
            ReadingSetting {
                objectName: "storyFont"
                iconName: "font_download"
                text: Terms.tr("Settings/reading_font")
                tabs: view.presenter.reading.fontNames.map(name => ({
                    name: "font" + (name || "Original"),
                    text: Terms.tr("Settings/font_" + (name || "original"))
                }))
                currentIndex: view.presenter.reading.fontIndex
                onChosen: index => view.presenter.reading.PickFont(index)
            }
            SettingsRow {
                objectName: "storyContactSupport"
                iconName: "mail_outline"
                text: Terms.tr("Settings/contact_support")
                opens: true
                onClicked: {
                    view.presenter.MailSupport()
                    view.presenter.SendEvent("story_settings_support")
                }
            }
        }
        PrimaryButton {
            objectName: "resumeStory"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            text: Terms.tr("Settings/resume")
            onClicked: view.close()
        }
    }
}
