// The editor of the player's public look: the chosen avatar inside the chosen frame, a grid of avatars filtered by a
// gender choice, a grid of frames, the name and the bio. It works on a copy of the choices: previewing changes nothing
// stored; buying pays and unlocks at once but wears nothing; only the save writes the avatar, the frame and the name,
// and publishes the public profile again. The bio has a save of its own. Closing without saving drops the copy.
//
// An item that the configuration lacks is previewed as the configuration's item 0, and a save keeps the stored one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/profile/editor/FramePreviewButton.h"
#include "screens/profile/editor/IconPreviewButton.h"
#include "screens/profile/editor/ProfileBioEditor.h"
#include "screens/profile/own/ProfileLinks.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/shared/portrait/PlayerPortrait.h"
#include "ui/paging/DoubleScreenSwiper.h"

class ICustomSaves;
class SocialProfilesService;
class Wallet;
namespace device {
class Preferences;
}
namespace novel {
class Navigator;
}

class IconSelectionPopup : public novel::ManagedUI, public IProfileEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // The avatar and the frame being edited.
    Q_PROPERTY(PlayerPortrait* portrait READ Portrait CONSTANT)
    Q_PROPERTY(QList<QObject*> avatarTiles READ AvatarTiles NOTIFY tilesChanged)
    Q_PROPERTY(QList<QObject*> frameTiles READ FrameTiles NOTIFY tilesChanged)
    // "Female", "Male" or "Unknown".
    Q_PROPERTY(QString gender READ GenderName NOTIFY changed)
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(bool buyShown MEMBER _buyShown NOTIFY changed)
    Q_PROPERTY(QString buyText MEMBER _buyText NOTIFY changed)
    Q_PROPERTY(bool saveShown MEMBER _saveShown NOTIFY changed)
    // In place of both buttons, for a frame that only a league gives.
    Q_PROPERTY(QString hint MEMBER _hint NOTIFY changed)
    Q_PROPERTY(ProfileBioEditor* bio READ Bio CONSTANT)
    // The avatars' page on the left, the frames' on the right.
    Q_PROPERTY(ui::DoubleScreenSwiper* pages READ Pages CONSTANT)
    Q_PROPERTY(CurrencyToolbars* toolbars READ Toolbars CONSTANT)
public:
    static constexpr auto GenderSaveKey = "IconSelectionPopup_Gender";

    IconSelectionPopup(PlayerProfileService& profile, const LeaderboardsService& leagues, Wallet& wallet,
                       ICustomSaves& saves, SocialProfilesService& social, device::Preferences& preferences,
                       device::Terms& terms, const novel::Navigator& navigator, CurrencyToolbars& toolbars);

    // Every show fills the editor afresh from the stored state, a script's too.
    Task<> ChangeVisibilityAsync(bool visible, std::optional<double> seconds = {}) override;

    // The stored choice; "Female" until one is stored, and for what reads as none.
    Gender CurrentGender() const;
    int SelectedIconId() const { return _selectedIconId; }

    Q_INVOKABLE void ChangeGender(const QString& gender);
    void OnIconPressed(const PlayerIcon& avatar);
    void OnFramePressed(const PlayerIcon& frame);
    // The buy button, for the item pressed last.
    Q_INVOKABLE void OnBuyButtonPressed();
    Q_INVOKABLE void SaveSelections();
    void ResetSelectedFrame();
    // A tap on a page's tab; 0 the avatars, 1 the frames.
    Q_INVOKABLE void ChangeTab(int page);
    Q_INVOKABLE void Close();

signals:
    void changed();
    void nameChanged();
    void tilesChanged();
    // Every grid is to show its first row.
    void scrolledToTop();

private:
    PlayerPortrait* Portrait() { return &_portrait; }
    QList<QObject*> AvatarTiles() const { return {_avatarTiles.begin(), _avatarTiles.end()}; }
    QList<QObject*> FrameTiles() const { return {_frameTiles.begin(), _frameTiles.end()}; }
    QString GenderName() const { return EnumName(CurrentGender()); }
    ProfileBioEditor* Bio() { return &_bio; }
    ui::DoubleScreenSwiper* Pages() { return &_pages; }
    CurrencyToolbars* Toolbars() const { return &_toolbars; }

    const PlayerProfileConfiguration& Configuration() const;
    // The item of that id, or else item 0, or else none.
    const PlayerIcon* PreviewedAvatar() const;
    const PlayerIcon* PreviewedFrame() const;
    bool MayWearAvatar(const PlayerIcon& avatar) const;
    bool MayWearFrame(const PlayerIcon& frame) const;

    void Fill();
    void RefreshPreview();
    void BuildAvatarGrid();
    void BuildFrameGrid();
    void UpdateAvatarStates();
    void UpdateFrameStates();
    // `hint` is for when it may be neither bought nor worn.
    void OfferPurchase(const PlayerIcon& item, bool frame, bool forSale, bool wearable, const QString& hint);
    void Buy(const PlayerIcon& item, bool frame);
    void OnBioSaved();
    void RedrawProfile();
    void OnSwiped(double page);

    PlayerProfileService& _profile;
    const LeaderboardsService& _leagues;
    Wallet& _wallet;
    ICustomSaves& _saves;
    SocialProfilesService& _social;
    device::Preferences& _preferences;
    device::Terms& _terms;
    const novel::Navigator& _navigator;
    CurrencyToolbars& _toolbars;
    PlayerPortrait _portrait;
    ProfileBioEditor _bio{[this] { OnBioSaved(); }, this};
    ui::DoubleScreenSwiper _pages;
    // Tiles are kept and bound again, never made twice.
    QList<IconPreviewButton*> _iconsPool;
    QList<FramePreviewButton*> _framesPool;
    QList<IconPreviewButton*> _avatarTiles;
    QList<FramePreviewButton*> _frameTiles;
    // What the buy button buys: the item pressed last, when it is for sale.
    std::function<void()> _buy;
    int _selectedIconId = 0;
    int _selectedFrameId = 0;
    QString _name;
    bool _buyShown = false;
    bool _saveShown = true;
    QString _buyText;
    QString _hint;
    double _page = 0;
};
