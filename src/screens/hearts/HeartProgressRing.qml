import QtQuick
import Vantorel.Hearts
import Vantorel.Ui

// The three arcs of the hunt, their tracks faint and their filled part bright, from the top clockwise.
Canvas {
    id: ring
    required property HeartProgress progress
    property real thickness: 12

    onPaint: {
        const context = getContext("2d");
        context.reset();
        context.lineCap = "round";
        context.lineWidth = thickness;
        const radius = (Math.min(width, height) - thickness) / 2;
        const angle = share => -Math.PI / 2 + share * 2 * Math.PI;
        const arc = (from, to, color) => {
            context.strokeStyle = color;
            context.beginPath();
            context.arc(width / 2, height / 2, radius, angle(from), angle(to), false);
            context.stroke();
        };
        for (let index = 0; index < progress.arcStarts.length; ++index) {
            const start = progress.arcStarts[index];
            const end = progress.arcEnds[index];
            arc(start, end, Theme.alpha(Theme.rose, 0.18));
            // A fill too short to be an arc would show as a dot.
            if (progress.fill > start + 0.004) arc(start, Math.min(progress.fill, end), index === 2 ? Theme.gold : Theme.lilac);
        }
    }

    Connections {
        target: ring.progress
        function onFillChanged() { ring.requestPaint(); }
    }
}
