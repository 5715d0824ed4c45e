/*
 * Edits a copy of the player's look, held in _selectedIconId, _selectedFrameId and _name, which
 * SaveSelections writes to PlayerState. Showing the popup runs Fill, which reloads the copy and
 * binds both grids to pooled tiles. A press on a tile comes back through its callback: the id is
 * selected, the portrait reloaded, and OfferPurchase sets what the buttons and the hint show. The
 * gender filter bypasses the copy and goes to the preferences at once.
 */
#include "screens/profile/editor/IconSelectionPopup.h"

#include "device/Preferences.h"
#include "novel/uis/Navigator.h"
#include "screens/currency/INotEnoughPopup.h"
#include "screens/profile/editor/CustomizeEvents.h"
#include "screens/profile/editor/EditorLinks.h"
#include "screens/shared/Translate.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

namespace {

// Indexed by page number, so the order must match the pages. Reading it with value() gives an
// empty string for a page outside the list.
const QStringList kPageAliases = {"avatars", "frames"};

// The result points into the list itself, so it holds only while that list is left unchanged.
const PlayerIcon* FindItem(const QList<PlayerIcon>& items, int id) {
    const auto item = std::ranges::find(items, id, &PlayerIcon::id);
    return item == items.end() ? nullptr : &*item;
}

// Still null when the list has no item 0 either, so callers must check.
const PlayerIcon* ItemOrDefault(const QList<PlayerIcon>& items, int id) {
    const PlayerIcon* item = FindItem(items, id);
    return item ? item : FindItem(items, 0);
}

// Keeps the pool large enough, and binds its first tiles to the items in their order.
template <class Tile>
void BindTiles(QList<Tile*>& pool, QList<Tile*>& tiles, const QList<PlayerIcon>& items,
               const std::function<Tile*()>& make, const PreviewButton::Callback& onPressed) {
    while (pool.size() < items.size()) pool << make();
    // The pool does not shrink. After 12 items, a list of 8 binds the first 8 tiles and leaves the
    // other 4 in the pool, out of the shown list.
    tiles.clear();
    for (qsizetype index = 0; index < items.size(); ++index) {
        pool[index]->Init(items[index], onPressed);
        tiles << pool[index];
    }
}

}  // namespace

IconSelectionPopup::IconSelectionPopup(PlayerProfileService& profile, const LeaderboardsService& leagues,
                                       Wallet& wallet, ICustomSaves& saves, SocialProfilesService& social,
                                       device::Preferences& preferences, device::Terms& terms,
                                       const novel::Navigator& navigator, CurrencyToolbars& toolbars)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _profile(profile),
      _leagues(leagues),
      _wallet(wallet),
      _saves(saves),
      _social(social),
      _preferences(preferences),
      _terms(terms),
      _navigator(navigator),
      _toolbars(toolbars),
      _portrait(profile, this) {
    connect(&_pages, &ui::DoubleScreenSwiper::Swiped, this, &IconSelectionPopup::OnSwiped);
}

const PlayerProfileConfiguration& IconSelectionPopup::Configuration() const {
    return _profile.Configuration();
}

Task<> IconSelectionPopup::ChangeVisibilityAsync(bool visible, std::optional<double> seconds) {
    // Filled before the base class starts the change, so the popup does not come up with the
    // choices of its last showing.
    if (visible) Fill();
    return ManagedUI::ChangeVisibilityAsync(visible, seconds);
}

// The selected ids are read first because the portrait and the marks on both grids are taken from
// them.
void IconSelectionPopup::Fill() {
    _selectedFrameId = PlayerState::SelectedPlayerIconFrame();
    _selectedIconId = PlayerState::SelectedPlayerIcon();
    const QString name = PlayerState::PlayerName();
    _name = name.isEmpty() ? Translate("your-name") : name;
    emit nameChanged();
    _bio.Close();
    _bio.RefreshPreview();
    // Drops an offer left from the last showing; otherwise the buy button could still act on an
    // item pressed back then.
    _buy = {};
    _buyShown = false;
    _saveShown = true;
    _hint.clear();
    RefreshPreview();
    BuildAvatarGrid();
    BuildFrameGrid();
    emit changed();
    emit scrolledToTop();
}

Gender IconSelectionPopup::CurrentGender() const {
    return ParseEnum<Gender>(_preferences.GetString(GenderSaveKey)).value_or(Gender::Female);
}

const PlayerIcon* IconSelectionPopup::PreviewedAvatar() const {
    return ItemOrDefault(Configuration().icons, _selectedIconId);
}

const PlayerIcon* IconSelectionPopup::PreviewedFrame() const {
    return ItemOrDefault(Configuration().frames, _selectedFrameId);
}

void IconSelectionPopup::RefreshPreview() {
    const PlayerIcon* avatar = PreviewedAvatar();
    const PlayerIcon* frame = PreviewedFrame();
    // When even item 0 is missing, the raw id is passed on.
    _portrait.LoadAsync(avatar ? avatar->id : _selectedIconId, frame ? frame->id : _selectedFrameId);
}

void IconSelectionPopup::ChangeGender(const QString& name) {
    const auto gender = ParseEnum<Gender>(name);
    // An unknown name changes nothing: no store, no rebuild, no event.
    if (!gender) return;
    // Stored before the rebuild, because BuildAvatarGrid reads the choice back through
    // CurrentGender. The selected avatar stays selected even if the new filter hides it.
    _preferences.SetString(GenderSaveKey, EnumName(*gender));
    emit changed();
    BuildAvatarGrid();
    emit scrolledToTop();
    CustomizeEvents::SendGenderSelected(*gender);
}

void IconSelectionPopup::BuildAvatarGrid() {
    const Gender gender = CurrentGender();
    QList<PlayerIcon> avatars;
    for (const PlayerIcon& avatar : Configuration().icons) {
        if (avatar.gender == gender) avatars << avatar;
    }
    BindTiles<IconPreviewButton>(
        _iconsPool, _avatarTiles, avatars, [this] { return new IconPreviewButton(_profile, this); },
        [this](const PlayerIcon& avatar) { OnIconPressed(avatar); });
    // Needed after each bind: it marks the selected tile and emits tilesChanged, which makes QML
    // read the new list.
    UpdateAvatarStates();
}

void IconSelectionPopup::BuildFrameGrid() {
    BindTiles<FramePreviewButton>(
        _framesPool, _frameTiles, Configuration().frames,
        [this] { return new FramePreviewButton(_profile, _leagues, _terms, this); },
        [this](const PlayerIcon& frame) { OnFramePressed(frame); });
    UpdateFrameStates();
}

void IconSelectionPopup::UpdateAvatarStates() {
    for (IconPreviewButton* tile : _avatarTiles) tile->UpdateState(_selectedIconId);
    emit tilesChanged();
}

void IconSelectionPopup::UpdateFrameStates() {
    for (FramePreviewButton* tile : _frameTiles) tile->UpdateState(_selectedFrameId);
    emit tilesChanged();
}

bool IconSelectionPopup::MayWearAvatar(const PlayerIcon& avatar) const {
    return avatar.price == 0 || _profile.AvatarUnlocked(avatar.id);
}

// Price 0 alone is not enough here: a league's reward also costs nothing, yet may be worn only
// once unlocked.
bool IconSelectionPopup::MayWearFrame(const PlayerIcon& frame) const {
    return _profile.FrameUnlocked(frame.id) || (frame.price == 0 && !frame.isLeagueReward);
}

void IconSelectionPopup::OnIconPressed(const PlayerIcon& avatar) {
    // Selected even when it may not be worn; SaveSelections checks that again before it stores
    // anything.
    _selectedIconId = avatar.id;
    RefreshPreview();
    const bool forSale = avatar.price > 0 && !_profile.AvatarUnlocked(avatar.id);
    OfferPurchase(avatar, false, forSale, MayWearAvatar(avatar), "");
    UpdateAvatarStates();
}

void IconSelectionPopup::OnFramePressed(const PlayerIcon& frame) {
    _selectedFrameId = frame.id;
    RefreshPreview();
    const bool forSale = frame.price > 0 && !frame.isLeagueReward && !_profile.FrameUnlocked(frame.id);
    // The hint is worded by the tile, so the pressed frame's tile is looked up by id. For a frame
    // that no league keeps, TipText is empty.
    const auto tile = std::ranges::find(_frameTiles, frame.id, [](const auto* tile) { return tile->Item().id; });
    OfferPurchase(frame, true, forSale, MayWearFrame(frame), tile == _frameTiles.end() ? "" : (*tile)->TipText());
    UpdateFrameStates();
}

void IconSelectionPopup::OfferPurchase(const PlayerIcon& item, bool frame, bool forSale, bool wearable,
                                       const QString& hint) {
    // The item is captured by value, so the offer does not depend on the tile that was pressed,
    // which may be bound to another item later. An item not for sale clears the offer before it.
    _buy = forSale ? std::function([this, item, frame] { Buy(item, frame); }) : nullptr;
    _buyShown = forSale;
    if (forSale) _buyText = Format("{0} {1}", Translate("Auto/unlock_for"), item.price);
    _saveShown = wearable;
    _hint = hint;
    emit changed();
}

void IconSelectionPopup::OnBuyButtonPressed() {
    if (_buy) _buy();
}

// A bought item is no longer for sale, so a second tap buys nothing.
void IconSelectionPopup::Buy(const PlayerIcon& item, bool frame) {
    const Price price{CurrencyType::Diamonds, item.price};
    CustomizeEvents::SendItemUnlock(frame ? "frame" : "avatar", item, _wallet.CanPay(price));
    // The unlock is handed to the wallet as part of the payment, and only the returned result
    // decides how the popup goes on.
    const bool paid = _wallet.TryPay(price, [&] {
        if (frame) {
            _profile.UnlockFrame(item.id);
        } else {
            _profile.UnlockAvatar(item.id);
        }
    });
    if (!paid) {
        if (auto* popup = _navigator.Find<INotEnoughPopup>()) {
            popup->Show({.CostType = CurrencyType::Diamonds,
                         .CostAmount = item.price,
                         .TypeToBuy = CurrencyType::Diamonds,
                         .AmountToBuy = item.price});
        }
        // The offer stays in place, so the same button can try again once the player has enough
        // diamonds.
        return;
    }
    // The unlock changes what the tiles answer for Owned and Locked, and UpdateState makes them
    // signal it.
    UpdateAvatarStates();
    UpdateFrameStates();
    // Comes after the last use of `item`, which refers to the copy held inside _buy and goes away
    // with it.
    _buy = {};
    _buyShown = false;
    _saveShown = true;
    emit changed();
}

void IconSelectionPopup::SaveSelections() {
    QStringList changed;
    const PlayerIcon* avatar = FindItem(Configuration().icons, _selectedIconId);
    if (avatar && MayWearAvatar(*avatar)) {
        // Compared before the new value is set; afterwards the two would be equal and the change
        // would go unnoticed.
        if (avatar->id != PlayerState::SelectedPlayerIcon()) changed << "avatar";
        PlayerState::SetSelectedPlayerIcon(avatar->id);
    }
    const PlayerIcon* frame = FindItem(Configuration().frames, _selectedFrameId);
    if (frame && MayWearFrame(*frame)) {
        if (frame->id != PlayerState::SelectedPlayerIconFrame()) changed << "frame";
        PlayerState::SetSelectedPlayerIconFrame(frame->id);
    }
    // The text as typed, the placeholder too.
    if (_name != PlayerState::PlayerName()) changed << "name";
    PlayerState::SetPlayerName(_name);

    // Follows the writes to PlayerState, so that the page redraws from the new values.
    RedrawProfile();
    _saves.SaveGlobalAsync(true);
    // The game is saved on every press, but the social service hears of it only when something
    // differs. Saving the same look again sends an empty list to the analytics.
    if (!changed.isEmpty()) _social.NotifyOwnProfileChanged();
    Hide();
    CustomizeEvents::SendSaved(changed);
}

// Saves what PlayerState holds, so an avatar, frame or name still being edited is not stored along
// with the bio.
void IconSelectionPopup::OnBioSaved() {
    _saves.SaveGlobalAsync(true);
    RedrawProfile();
    _social.EnsurePublicProfileAsync();
}

void IconSelectionPopup::RedrawProfile() {
    // Does nothing when the navigator finds no such page.
    if (auto* profile = _navigator.Find<IOwnProfilePage>()) profile->RefreshPlayerInfo();
}

// Goes back to the id that ItemOrDefault falls back to. Only the copy changes; the stored frame
// waits for a save.
void IconSelectionPopup::ResetSelectedFrame() {
    _selectedFrameId = 0;
    UpdateFrameStates();
}

void IconSelectionPopup::ChangeTab(int page) {
    // Read before _page is overwritten, or the event would name the new page as the one left.
    const QString from = kPageAliases.value(qRound(_page));
    _page = page;
    _pages.ChangePage(page);
    CustomizeEvents::SendTabViewed(from, kPageAliases.value(page), false);
}

void IconSelectionPopup::OnSwiped(double page) {
    // Pages are fractional here and rounded to the nearest: 0.4 counts as the avatars, 0.6 as the
    // frames. The last argument of the event tells a swipe from a tap.
    const QString from = kPageAliases.value(qRound(_page));
    _page = page;
    CustomizeEvents::SendTabViewed(from, kPageAliases.value(qRound(page)), true);
}

void IconSelectionPopup::Close() {
    _bio.Close();
    Hide();
}
