/*
 * Keeps the sheet's place and dim as two numbers, which slides, drags and immediate placement all
 * write through one setter that stays silent when neither changes. A slide starts from wherever
 * the sheet stands, so letting go of a drag or turning a slide round causes no jump. The hidden
 * state flips before the movement that follows from it.
 */
#include "ui/controls/BottomSheetPanel.h"

namespace ui {

BottomSheetPanel::BottomSheetPanel(bool hidden) : _hidden(hidden) {
    Place(hidden);
}

void BottomSheetPanel::SetHiddenOffset(double offset) {
    // A sheet at rest out of sight goes with the offset: when it grows from 300 to 420, the sheet
    // moves to 420 and stays hidden, while a shown one keeps its 0.
    const double lowered = _hidden && !_slide.IsPlaying() ? offset : std::min(_lowered, offset);
    _hiddenOffset = std::max(offset, 0.0);
    SetPlace(std::clamp(lowered, 0.0, _hiddenOffset), _dim);
}

void BottomSheetPanel::SetDimmedAlpha(double alpha) {
    _dimmedAlpha = std::clamp(alpha, 0.0, 1.0);
    // A running slide or drag takes up the new value at its next step.
    if (!_hidden && !_slide.IsPlaying() && !_dragging) SetPlace(_lowered, _dimmedAlpha);
}

void BottomSheetPanel::OnDimOverlayClick() {
    if (closeOnDimClick) ClosePanel();
}

void BottomSheetPanel::SetPanelVisibility(bool hidden) {
    _dragging = false;
    SetHidden(hidden);
    Slide(hidden);
}

void BottomSheetPanel::Place(bool hidden) {
    _slide.Stop();
    // A slide that was cut short returns before it clears this flag.
    SetRising(false);
    _dragging = false;
    SetHidden(hidden);
    SetPlace(hidden ? _hiddenOffset : 0, hidden ? 0 : _dimmedAlpha);
}

void BottomSheetPanel::OnBeginDrag() {
    // A sheet cannot be caught while it slides.
    if (_hidden || _slide.IsPlaying()) return;
    _dragging = true;
    _dragStartLowered = _lowered;
}

void BottomSheetPanel::OnDrag(double travel) {
    if (!_dragging) return;
    const double lowered = std::clamp(_dragStartLowered + std::max(travel, 0.0), 0.0, _hiddenOffset);
    // With an offset of 300 and an alpha of 0.65, a sheet lowered by 75 gets a dim of 0.4875. A
    // zero offset keeps the dim, as there is nothing to divide by.
    const double dim = _hiddenOffset > 0 ? (1 - lowered / _hiddenOffset) * _dimmedAlpha : _dim;
    SetPlace(lowered, dim);
}

void BottomSheetPanel::OnEndDrag(double travel) {
    if (!_dragging) return;
    // At a threshold of 80, a travel of 80 closes the sheet and 79 slides it back up.
    SetPanelVisibility(std::max(travel, 0.0) >= swipeCloseThreshold);
}

void BottomSheetPanel::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) != hidden) emit hiddenChanged();
}

void BottomSheetPanel::SetRising(bool rising) {
    if (std::exchange(_rising, rising) != rising) emit risingChanged();
}

void BottomSheetPanel::SetPlace(double lowered, double dim) {
    if (_lowered == lowered && _dim == dim) return;
    _lowered = lowered;
    _dim = dim;
    emit placeChanged();
}

Task<> BottomSheetPanel::Slide(bool hidden) {
    const double fromLowered = _lowered;
    const double fromDim = _dim;
    // What the view sets meanwhile counts.
    const auto move = [this, fromLowered, fromDim, hidden](double share) {
        SetPlace(std::lerp(fromLowered, hidden ? _hiddenOffset : 0, share),
                 std::lerp(fromDim, hidden ? 0 : _dimmedAlpha, share));
    };
    SetRising(!hidden);
    const bool ended = co_await _slide.Play({.seconds = animationDuration, .ease = animationEase, .apply = move});
    // One that a later call cut short leaves it to that one.
    if (!ended) co_return;
    SetRising(false);
    if (hidden) emit Closed();
}

}  // namespace ui
