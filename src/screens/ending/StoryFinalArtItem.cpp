#include "screens/ending/StoryFinalArtItem.h"

#include "novel/uis/UIManager.h"
#include "screens/gallery/GalleryArtViewPopup.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/Translate.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/Constants.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

StoryFinalArtItem::StoryFinalArtItem(GalleryService& gallery, int storyId, int episodeId, ArtItem artItem,
                                     QObject* parent)
    : QObject(parent), _gallery(gallery), _storyId(storyId), _episodeId(episodeId), _artItem(std::move(artItem)) {
    if (IsUnlocked()) LoadCover();
}

bool StoryFinalArtItem::IsUnlocked() const {
    return PlayerState::IsUnlockArt(_storyId, _episodeId, _artItem.id);
}

void StoryFinalArtItem::Unlock() {
    auto* dialog = novel::FindUI<ConfirmationUI>();
    if (IsUnlocked() || dialog->Visible()) return;
    const auto buy = [card = QPointer(this)] {
        if (card) card->UnlockAction();
    };
    const auto decline = [card = QPointer(this)] {
        if (card) card->SendEvent(UnlockCardCloseEvent);
    };
    dialog->ShowConfirmPopup(Translate(Constants::UnlockNewCardConfirmTitle),
                             Translate(Constants::UnlockNewCardConfirmDescription), Translate(Constants::UnlockNowKey),
                             CurrencyType::Diamonds, buy, decline, PriceToOpen());
    SendEvent(FesOpenCardPressedEvent);
    SendEvent(UnlockCardShownEvent);
}

void StoryFinalArtItem::UnlockAction() {
    auto* dialog = novel::FindUI<ConfirmationUI>();
    if (IsUnlocked()) return dialog->Hide();
    if (PlayerState::DiamondsCount() >= PriceToOpen()) {
        // First, so that the save which the unlock makes holds the charge too.
        PlayerState::SetDiamondsCount(PlayerState::DiamondsCount() - PriceToOpen());
        _gallery.UnlockArt(_storyId, _episodeId, _artItem.id, false);
        LoadCover();
        dialog->Hide();
        novel::FindUI<GalleryArtViewPopup>()->LoadAndShowArt(_artItem, _storyId, _episodeId, true);
        novel::Get<ICustomSaves>().SaveGlobalAsync(false);
    }
    SendEvent(UnlockCardEvent);
}

Task<> StoryFinalArtItem::UnlockForTutorial() {
    _gallery.UnlockArt(_storyId, _episodeId, _artItem.id, true);
    return LoadCover();
}

Task<> StoryFinalArtItem::LoadCover() {
    emit changed();
    const auto picture = co_await _gallery.GetArtAsync(_artItem.artAliasPreview);
    _picture = picture.url;
    emit changed();
}

void StoryFinalArtItem::SendEvent(const QString& eventName) const {
    EventParameters parameters{{ArtsNameProp, Name()}, {FromProp, "fes"}};
    EventValues::AddBalances(parameters);
    EventValues::AddCatalogueStory(parameters);
    EventValues::AddCatalogueEpisode(parameters);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
