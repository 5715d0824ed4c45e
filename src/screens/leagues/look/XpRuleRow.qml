import QtQuick
import QtQuick.Layouts
import Vantorel.Leagues
import Vantorel.Ui

// A way to earn league experience: its symbol, what the player does, how many count in a week, and the experience.
RowLayout {
    id: row
    required property LeaderboardInfoXpRuleView rule

    visible: rule.shown
    spacing: Theme.space

    Emblem {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        tint: Theme.lilac
        iconName: row.rule.iconName
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        BodyText {
            Layout.fillWidth: true
            text: Terms.tr(row.rule.labelTerm)
            font.pixelSize: Theme.smallSize
        }
        CaptionText {
            objectName: "weeklyLimit"
            Layout.fillWidth: true
            visible: text !== ""
            text: row.rule.weeklyLimitText
        }
    }
    BodyText {
        objectName: "experience"
        text: row.rule.experienceText
        color: Theme.gold
        font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
        wrapMode: Text.NoWrap
    }
}
