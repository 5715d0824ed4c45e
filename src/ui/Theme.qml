pragma Singleton
import QtQuick

// The look of the game: night-time and romantic. Views take their colours, type, spacing and timing from here.
QtObject {
    readonly property color ground: "#14121F"
    readonly property color surface: "#201D31"
    readonly property color surfaceRaised: "#2C2843"
    // For controls that float over art.
    readonly property color glass: "#B81A1729"
    readonly property color scrim: "#C7090812"
    readonly property color hairline: "#24FFFFFF"
    readonly property color wash: "#14FFFFFF"

    readonly property color rose: "#E18D9B"
    readonly property color lilac: "#EB91D2"
    readonly property color violet: "#9C8CF0"
    readonly property color gold: "#F5D08A"
    readonly property color goldDeep: "#D9A04E"
    readonly property color success: "#8FD9B6"
    readonly property color danger: "#FF7D8C"

    readonly property color text: "#F7F3FB"
    readonly property color textSoft: "#CFC9E2"
    readonly property color textMuted: "#9D99BA"
    readonly property color textFaint: "#6E6B8A"
    readonly property color textOnAccent: "#2A1226"

    readonly property string serif: "Vollkorn"
    readonly property string sans: "Inter"
    // For codes read off the screen and typed again: every sign as wide as the next, a zero unlike an O.
    readonly property string mono: "DejaVu Sans Mono"
    readonly property string iconFont: "Material Icons"

    readonly property int displaySize: 36
    readonly property int titleSize: 26
    readonly property int headingSize: 21
    readonly property int readingSize: 18
    readonly property int bodySize: 16
    readonly property int smallSize: 14
    readonly property int captionSize: 12

    readonly property int spaceTiny: 4
    readonly property int spaceSmall: 8
    readonly property int space: 12
    readonly property int spaceLarge: 16
    readonly property int spaceWide: 24
    readonly property int spaceHuge: 32
    // Between the screen's edge and its content.
    readonly property int margin: 20

    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 24

    readonly property int touchTarget: 44
    readonly property int buttonHeight: 52
    readonly property int iconSize: 24
    readonly property int navigationHeight: 72
    // What the dialogue box takes of the screen's foot, unless its line is a long one.
    readonly property int dialogueRoom: 184

    readonly property int fast: 120
    readonly property int normal: 250
    readonly property int slow: 500
    // As long as a phone's keyboard takes to open, for what moves out of its way.
    readonly property int keyboard: 300

    // The colour of an art card's frame.
    function rarityTint(rarity: string): color {
        return rarity === "Legendary" ? gold : rarity === "Rare" ? violet : rose
    }

    function alpha(base: color, amount: real): color {
        return Qt.rgba(base.r, base.g, base.b, amount)
    }
}
