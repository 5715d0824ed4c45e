pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vantorel.Debug
import Vantorel.Ui

// Notifications: a test one after a few seconds or a timer's own reminder; the free key's countdown, and the switches
// kept on the device.
CheatSectionBox {
    id: box
    required property CheatNotifications section

    title: "Notifications"

    Switch {
        objectName: "silentNotifications"
        Layout.fillWidth: true
        text: "Silent"
        checked: box.section.silent
        onToggled: on => box.section.SetSilent(on)
    }
    CaptionText { text: "Test notification in" }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Repeater {
            model: [5, 30, 60]

            CheatButton {
                id: after
                required property int modelData
                objectName: "testNotification" + modelData
                text: modelData + " s"
                onClicked: box.section.ScheduleNotification(after.modelData)
            }
        }
    }
    CaptionText { text: "A timer's reminder in 10 s" }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Dropdown {
            id: timer
            objectName: "reminderTimer"
            Layout.fillWidth: true
            model: box.section.timerTypes
            currentIndex: 0
        }
        CheatButton {
            objectName: "scheduleReminder"
            text: "Schedule"
            onClicked: box.section.ScheduleNotificationConcrete(box.section.timerTypeIds[timer.currentIndex])
        }
    }
    CheatValue {
        objectName: "freeKeyTimer"
        label: "Free key timer"
        value: box.section.freeKeyTimer + " s"
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Repeater {
            model: [30, 60, 300, 21600]

            CheatButton {
                id: length
                required property int modelData
                objectName: "freeKeyTimer" + modelData
                text: modelData + " s"
                onClicked: box.section.SetFreeKeyTimer(length.modelData)
            }
        }
    }
    Switch {
        objectName: "deeplinkTest"
        Layout.fillWidth: true
        text: "Story reminders in seconds"
        checked: box.section.deeplinkTest
        onToggled: on => box.section.SetDeeplinkTest(on)
    }
    Switch {
        objectName: "offersTest"
        Layout.fillWidth: true
        text: "Re-engagement reminder in 30 s"
        checked: box.section.offersTest
        onToggled: on => box.section.SetOffersTest(on)
    }
    Switch {
        objectName: "resumeLastSession"
        Layout.fillWidth: true
        text: "Resume the episode left last"
        checked: box.section.resumeLastSession
        onToggled: on => box.section.SetResumeLastSession(on)
    }
}
