/*
 * Handles the purchase of one art card from the end screen. Unlock opens the shared confirmation
 * dialog and leaves two callbacks with it; confirming leads to UnlockAction, which buys the card
 * and opens the picture, and declining only reports the event.
 */
#include "screens/ending/StoryFinalArtItem.h"

#include "novel/uis/Navigator.h"
#include "screens/gallery/GalleryArtViewPopup.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/Translate.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/Constants.h"

using namespace CommonEventsData;

void StoryFinalArtItem::Unlock() {
    auto* dialog = _navigator.Find<ConfirmationUI>();
    if (IsUnlocked() || dialog->Visible()) return;
    // The dialog can outlive the card, which goes when the carousel is cleared. QPointer turns
    // null then, and the callback does nothing.
    const auto buy = [card = QPointer(this)] {
        if (card) card->UnlockAction();
    };
    const auto decline = [card = QPointer(this)] {
        if (card) card->SendEvent(UnlockCardCloseEvent);
    };
    dialog->ShowConfirmPopup(Translate(Constants::UnlockNewCardConfirmTitle),
                             Translate(Constants::UnlockNewCardConfirmDescription), Translate(Constants::UnlockNowKey),
                             CurrencyType::Diamonds, buy, decline, Price());
    SendEvent(FesOpenCardPressedEvent);
    SendEvent(UnlockCardShownEvent);
}

void StoryFinalArtItem::UnlockAction() {
    auto* dialog = _navigator.Find<ConfirmationUI>();
    // The card may have been unlocked while the dialog was open, and must not be paid for twice.
    if (IsUnlocked()) return dialog->Hide();
    // When the purchase fails the dialog is not hidden here.
    if (Buy()) {
        dialog->Hide();
        _navigator.Find<GalleryArtViewPopup>()->LoadAndShowArt(_card, _storyId, _episodeId, true);
    }
    SendEvent(UnlockCardEvent);
}

Task<> StoryFinalArtItem::UnlockForTutorial() {
    _gallery.UnlockArt(_storyId, _episodeId, _card.id, true);
    return LoadPictureAsync();
}

void StoryFinalArtItem::SendEvent(const QString& eventName) const {
    EventParameters parameters{{ArtsNameProp, Name()}, {FromProp, "fes"}};
    EventValues::AddBalances(parameters);
    EventValues::AddCatalogueStory(parameters);
    EventValues::AddCatalogueEpisode(parameters);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
