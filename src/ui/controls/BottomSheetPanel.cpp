#include "ui/controls/BottomSheetPanel.h"

namespace ui {

BottomSheetPanel::BottomSheetPanel(bool hidden) : _hidden(hidden) {
    Place(hidden);
}

void BottomSheetPanel::SetHiddenOffset(double offset) {
    const double lowered = _hidden && !_slide.IsPlaying() ? offset : std::min(_lowered, offset);
    _hiddenOffset = std::max(offset, 0.0);
    SetPlace(std::clamp(lowered, 0.0, _hiddenOffset), _dim);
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
    _dragging = false;
    SetHidden(hidden);
    SetPlace(hidden ? _hiddenOffset : 0, hidden ? 0 : dimmedAlpha);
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
    const double dim = _hiddenOffset > 0 ? (1 - lowered / _hiddenOffset) * dimmedAlpha : _dim;
    SetPlace(lowered, dim);
}

void BottomSheetPanel::OnEndDrag(double travel) {
    if (!_dragging) return;
    SetPanelVisibility(std::max(travel, 0.0) >= swipeCloseThreshold);
}

void BottomSheetPanel::SetHidden(bool hidden) {
    if (std::exchange(_hidden, hidden) != hidden) emit hiddenChanged();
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
    const double toLowered = hidden ? _hiddenOffset : 0;
    const double toDim = hidden ? 0 : dimmedAlpha;
    const auto move = [this, fromLowered, fromDim, toLowered, toDim](double share) {
        SetPlace(std::lerp(fromLowered, toLowered, share), std::lerp(fromDim, toDim, share));
    };
    const bool ended = co_await _slide.Play({.seconds = animationDuration, .ease = animationEase, .apply = move});
    if (!ended || !hidden) co_return;
    // The view may have grown meanwhile.
    SetPlace(_hiddenOffset, 0);
    emit Closed();
}

}  // namespace ui
