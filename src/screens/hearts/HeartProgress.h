// The circle of the heart hunt's popup, drawn in three arcs with gaps between them. A real progress is mapped onto
// the arcs, so that each third of the hunt fills one arc, and the circle fills up to it anew at every show.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <array>

#include "core/Tween.h"

class HeartProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The drawn share of the whole circle, 0 to 1.
    Q_PROPERTY(double fill READ Fill NOTIFY fillChanged)
    // Where each arc begins and ends, as shares of the circle.
    Q_PROPERTY(QList<double> arcStarts READ ArcStarts CONSTANT)
    Q_PROPERTY(QList<double> arcEnds READ ArcEnds CONSTANT)
public:
    using QObject::QObject;

    double Fill() const { return _fill; }
    QList<double> ArcStarts() const { return {visualMins.begin(), visualMins.end()}; }
    QList<double> ArcEnds() const { return {visualMaxs.begin(), visualMaxs.end()}; }

    // Empties the circle and fills it to the drawn place of the progress.
    void SetProgress(double actualProgress);
    // The first arc that holds the progress wins, so an inner threshold is drawn at the end of the lower arc.
    double MapProgress(double t) const;

    std::array<double, 4> realThresholds{0, 0.33, 0.66, 1};
    std::array<double, 3> visualMins{0.016, 0.218, 0.513};
    std::array<double, 3> visualMaxs{0.157, 0.465, 0.976};

signals:
    void fillChanged();

private:
    void SetFill(double fill);

    double _fill = 0;
    Tween _tween;
};
