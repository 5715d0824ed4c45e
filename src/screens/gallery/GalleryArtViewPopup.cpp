#include "screens/gallery/GalleryArtViewPopup.h"

#include <QQuickWindow>

namespace {

constexpr int kScreenshotMarginPixels = 5;

QImage Capture(const QQuickItem& item) {
    const QImage window = item.window()->grabWindow();
    const double pixelsPerPoint = double(window.width()) / item.window()->width();
    const QRectF points = item.mapRectToScene(item.boundingRect());
    const QRect pixels = QRectF(points.topLeft() * pixelsPerPoint, points.size() * pixelsPerPoint).toRect();
    const QRect withMargin = pixels + (QMargins() + kScreenshotMarginPixels);
    return window.copy(withMargin & window.rect()).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

GalleryArtViewPopup::GalleryArtViewPopup(GalleryService& gallery)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::HiddenOnLoad, .modal = true}),
      _gallery(gallery) {}

Task<> GalleryArtViewPopup::LoadAndShowArt(ArtItem card, int storyId, int episodeId, bool congratulation) {
    const auto request = _request.Renew();
    _artItem = card;
    _storyId = storyId;
    _episodeId = episodeId;
    _congratulation = congratulation;
    _picture.clear();
    _confetti = false;
    _fullScreen = false;
    emit changed();
    Show();

    const auto picture = co_await _gallery.GetArtAsync(card.artAlias);
    if (request.IsCancelled()) co_return;
    _picture = picture.url;
    _confetti = congratulation;
    emit changed();
}

void GalleryArtViewPopup::ShareButton(QQuickItem* artFrame) {
    _gallery.ShareArtWithScreenShot(_artItem, _storyId, _episodeId, Capture(*artFrame));
}

void GalleryArtViewPopup::FullScreen(bool enabled) {
    _fullScreen = enabled;
    emit changed();
}

void GalleryArtViewPopup::OnClose() {
    Hide();
    emit OnClosed(this);
}
