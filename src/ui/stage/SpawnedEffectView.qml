pragma ComponentBehavior: Bound
import QtQuick
import Vantorel.Ui

// An effect is a swarm of small shapes. Its template says how many there are, and how they look and move.
Item {
    id: view
    required property SpawnedEffect presenter

    // `fall` is in screens for each cycle, upward when negative; `sway` and the sizes are in layout units.
    readonly property var templates: ({
        Rain: {count: 70, width: 1.2, height: 26, round: true, fall: 14, sway: 0, spin: 0, alpha: 0.4, twinkle: false},
        Snow: {count: 60, width: 5, height: 5, round: true, fall: 1, sway: 14, spin: 0, alpha: 0.85, twinkle: false},
        Sparkles: {count: 40, width: 5, height: 5, round: false, fall: -1, sway: 10, spin: 2, alpha: 1, twinkle: true},
        Confetti: {count: 60, width: 7, height: 12, round: false, fall: 4, sway: 22, spin: 9, alpha: 1, twinkle: false}
    })
    readonly property var look: templates[presenter.templateName] ?? templates.Sparkles
    readonly property int cycleMs: 14000
    property real time

    NumberAnimation on time {
        running: swarm.onStage
        from: 0
        to: 1
        duration: view.cycleMs
        loops: Animation.Infinite
    }

    ActorItem {
        id: swarm
        width: view.width
        height: view.height
        actor: view.presenter

        Repeater {
            model: swarm.onStage ? view.look.count : 0

            Rectangle {
                required property int index
                // Evenly scattered, and the same on every run.
                readonly property real across: (index * 0.7549) % 1
                readonly property real down: (index * 0.5698) % 1
                readonly property real nearness: 0.5 + ((index * 0.3819) % 1) / 2
                // Whole numbers of turns, so that the cycle joins up.
                readonly property real travel: view.look.fall * (nearness > 0.75 ? 2 : 1) * view.time
                readonly property real wave: Math.sin(2 * Math.PI * (4 * view.time + across + down))

                x: across * swarm.width + wave * view.look.sway
                y: (down + travel - Math.floor(down + travel)) * (swarm.height + height) - height
                width: view.look.width * nearness
                height: view.look.height * nearness
                radius: view.look.round ? width / 2 : 1
                rotation: view.look.spin === 0 ? 0 : 360 * (across + view.look.spin * view.time)
                antialiasing: true
                color: view.presenter.colors[index % view.presenter.colors.length] ?? Theme.text
                opacity: view.look.alpha * nearness * (view.look.twinkle ? (1 + wave) / 2 : 1)
            }
        }
    }
}
