// The spinning wheel: numbered sectors with printed amounts, lamps that flash while it is shown, a rotation that eases
// out and stops on the asked sector, and a highlight of that sector once it has stopped.
//
// Callers may rely on this: `StartSpin` calls back once, when the wheel has stopped on the sector, and never after
// `StopSpin` or a newer spin. The rotation runs on game time, so it stops when a hand-stepped clock says.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/Tween.h"
#include "screens/wheel/FortuneWheelConfiguration.h"

class WheelControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the fortune wheel.")
    // Each {amount, icon}, clockwise from the pointer.
    Q_PROPERTY(QVariantList sectors READ Sectors NOTIFY sectorsChanged)
    // Degrees clockwise.
    Q_PROPERTY(double rotation READ Rotation NOTIFY rotationChanged)
    Q_PROPERTY(bool lampsFlashing READ LampsFlashing NOTIFY changed)
    // 0-based; -1 while no sector is highlighted.
    Q_PROPERTY(int highlightedSector READ HighlightedSector NOTIFY changed)
    Q_PROPERTY(QString activeSectorImage READ ActiveSectorImage NOTIFY changed)
    Q_PROPERTY(bool spinning READ IsSpinning NOTIFY changed)
public:
    explicit WheelControl(QList<WheelSector> sectors);

    // Rotates the wheel over `seconds` so that it stops with the 0-based sector under the pointer, then calls back.
    void StartSpin(int simSpin, double seconds, std::function<void()> completeCallBack);
    // Ends the running spin where it would have stopped, without its call back.
    void StopSpin();
    // The first entry with `displayOnSector` that names a sector prints its count there; other sectors keep theirs.
    void InitSectors(const QList<WheelPrize>& wheelPrizes);
    // Ends a running highlight. The same skin again changes nothing.
    void SetSkin(const WheelSkin& skin);
    // The lamps flash while the wheel is shown; hiding it also ends a running highlight.
    void VisibleChanged(bool visible);

    QVariantList Sectors() const;
    double Rotation() const { return _rotation; }
    // 0-based.
    int SectorUnderPointer() const;
    bool LampsFlashing() const { return _lampsFlashing; }
    int HighlightedSector() const { return _highlighted; }
    QString ActiveSectorImage() const;
    bool IsSpinning() const { return _turn.IsPlaying(); }

signals:
    void sectorsChanged();
    void rotationChanged();
    void changed();

private:
    Task<> SpinAsync(int sector, double seconds, std::function<void()> done);
    double StopAngle(int sector) const;
    void SetHighlight(int sector);

    QList<WheelSector> _sectors;
    std::optional<WheelSkin> _skin;
    Tween _turn;
    double _rotation = 0;
    bool _lampsFlashing = false;
    int _highlighted = -1;
};
