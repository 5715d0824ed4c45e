/*
 * Keeps the wheel's rotation in degrees and converts between it and 0-based sectors. A spin is a
 * coroutine around one tween: each step writes the angle, and only a tween that ran to its end
 * goes on to the highlight and the callback. That same tween answers whether the wheel is
 * spinning. StopAngle and SectorUnderPointer are inverses and must change together.
 */
#include "screens/wheel/WheelControl.h"

#include <cmath>

#include "screens/currency/CurrencyIcon.h"

namespace {

// Whole turns before the wheel slows onto its sector, so that even a short spin looks like one.
constexpr int kTurns = 5;
constexpr double kFullTurn = 360;

}  // namespace

WheelControl::WheelControl(QList<WheelSector> sectors) : _sectors(std::move(sectors)) {}

void WheelControl::StartSpin(int simSpin, double seconds, std::function<void()> completeCallBack) {
    SetHighlight(-1);
    SpinAsync(simSpin, seconds, std::move(completeCallBack));
}

Task<> WheelControl::SpinAsync(int sector, double seconds, std::function<void()> done) {
    const double from = std::fmod(_rotation, kFullTurn);
    // The added turn keeps the remainder positive when the target lies behind the start. With 8
    // sectors, from 30 to sector 2, whose stop angle is 270: 30 + 1800 + 240 = 2070, which is 270
    // after five whole turns.
    const double to = from + kTurns * kFullTurn + std::fmod(StopAngle(sector) - from + kFullTurn, kFullTurn);
    emit changed();
    const bool stopped = co_await _turn.Play(
        {.from = from, .to = to, .seconds = seconds, .ease = Ease::OutCubic, .apply = [this](double angle) {
             _rotation = angle;
             emit rotationChanged();
         }});
    // A tween that was cut short ends here, so `done` is dropped uncalled.
    if (!stopped) co_return;
    SetHighlight(sector);
    emit changed();
    done();
}

void WheelControl::StopSpin() {
    if (!_turn.IsPlaying()) return;
    _turn.Stop();
    const int sector = SectorUnderPointer();
    _rotation = StopAngle(sector);
    emit rotationChanged();
    emit changed();
}

// Sector i is centred i steps clockwise of the pointer, so the wheel turns back by as much to bring it there.
double WheelControl::StopAngle(int sector) const {
    if (_sectors.isEmpty()) return 0;
    const double step = kFullTurn / double(_sectors.size());
    // The outer remainder turns the 360 of sector 0 into 0.
    return std::fmod(kFullTurn - sector * step, kFullTurn);
}

int WheelControl::SectorUnderPointer() const {
    if (_sectors.isEmpty()) return -1;
    const double step = kFullTurn / double(_sectors.size());
    const double turned = std::fmod(kFullTurn - std::fmod(_rotation, kFullTurn), kFullTurn);
    // Rounds to the nearest centre. With 8 sectors, a rotation of 10 gives 350 / 45, rounded to 8,
    // and the remainder folds that back to sector 0.
    return int(std::lround(turned / step)) % int(_sectors.size());
}

void WheelControl::InitSectors(const QList<WheelPrize>& wheelPrizes) {
    for (qsizetype i = 0; i < _sectors.size(); ++i) {
        const auto printed = std::ranges::find_if(wheelPrizes, [number = i + 1](const WheelPrize& prize) {
            return prize.displayOnSector && prize.wheelNum == number;
        });
        // A negative count is printed as 0.
        if (printed != wheelPrizes.end()) _sectors[i].amount = std::max(printed->count, 0);
    }
    emit sectorsChanged();
}

void WheelControl::SetSkin(const WheelSkin& skin) {
    if (_skin == skin) return;
    _skin = skin;
    SetHighlight(-1);
    emit changed();
}

void WheelControl::VisibleChanged(bool visible) {
    _lampsFlashing = visible;
    if (!visible) SetHighlight(-1);
    emit changed();
}

QVariantList WheelControl::Sectors() const {
    QVariantList sectors;
    for (const WheelSector& sector : _sectors) {
        sectors.append(QVariantMap{{"amount", sector.amount}, {"icon", CurrencyIcon(sector.type)}});
    }
    return sectors;
}

QString WheelControl::ActiveSectorImage() const {
    return _skin ? Content::PictureAddress(_skin->activeSector) : QString();
}

void WheelControl::SetHighlight(int sector) {
    if (_highlighted == sector) return;
    _highlighted = sector;
    emit changed();
}
