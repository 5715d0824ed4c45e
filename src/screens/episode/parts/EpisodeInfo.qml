import QtQuick
import Vantorel.Ui
import Vantorel.Episode

// The episode's titles, facts and description, then its genres and tropes.
Column {
    id: info
    required property EpisodeScreenUI presenter
    readonly property var details: presenter.details

    Column {
        x: Theme.margin
        width: parent.width - 2 * x
        bottomPadding: Theme.space
        spacing: Theme.spaceSmall

        BodyText {
            objectName: "storyName"
            width: parent.width
            visible: text !== ""
            text: Terms.upper(info.details.storyName)
            color: Theme.gold
            font { pixelSize: 13; weight: Font.Bold; letterSpacing: 1.5 }
        }
        TitleText {
            objectName: "episodeName"
            width: parent.width
            text: info.details.episodeName
            font.pixelSize: Theme.displaySize - 2
            lineHeight: 0.8
            bottomPadding: Theme.spaceTiny
        }
        Row {
            spacing: 6

            Icon { name: "import_contacts"; color: Theme.lilac; size: 17 }
            Fact { objectName: "storyNum"; text: info.details.storyNum; rightPadding: Theme.spaceSmall }
            Icon { name: "schedule"; color: Theme.lilac; size: 17; visible: time.visible }
            Fact { id: time; text: info.details.storyTime; visible: !info.details.comingSoon }
            Icon { name: "event"; color: Theme.lilac; size: 17; visible: date.visible }
            Fact { id: date; objectName: "releaseDate"; text: info.details.releaseDate; visible: text !== "" }
        }
        BodyText {
            width: parent.width
            topPadding: Theme.spaceTiny
            text: info.details.description
            color: Theme.textSoft
            font.pixelSize: 15
            lineHeight: 1.2
        }
    }
    ChipRow {
        objectName: "genres"
        width: parent.width
        model: info.details.genres
        textColor: Theme.lilac
        onChosen: index => info.presenter.OnClickGenre(index)
    }
    ChipRow {
        objectName: "tropes"
        width: parent.width
        model: info.details.tropes
        onChosen: index => info.presenter.OnClickTrope(index)
    }

    component Fact: BodyText {
        font.pixelSize: Theme.smallSize
        font.weight: Font.Medium
    }
}
