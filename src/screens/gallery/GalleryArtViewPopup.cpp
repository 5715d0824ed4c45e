/*
 * Shows one card at full size. The card's details appear at once, and the picture follows when its
 * asynchronous load ends. Loads share one renewable request, which ties the answer to the card now
 * shown.
 */
#include "screens/gallery/GalleryArtViewPopup.h"

#include "ui/images/ScreenCapture.h"

namespace {

constexpr int kScreenshotMarginPixels = 5;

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
    // A later call renews _request while this one waits. Without the check, a slow load could put
    // the old card's picture under the new card's title.
    if (request.IsCancelled()) co_return;
    _picture = picture.url;
    // The confetti waits for the picture, while the congratulation flag is already set before the
    // load.
    _confetti = congratulation;
    emit changed();
}

void GalleryArtViewPopup::ShareButton(QQuickItem* artFrame) {
    _gallery.ShareArtWithScreenShot(_artItem, _storyId, _episodeId, CaptureItem(*artFrame, kScreenshotMarginPixels));
}

void GalleryArtViewPopup::FullScreen(bool enabled) {
    _fullScreen = enabled;
    emit changed();
}

void GalleryArtViewPopup::OnClose() {
    Hide();
    emit OnClosed(this);
}
