/*
 * Drives the profile editor in a launched game: picking, buying and saving avatars and frames,
 * writing the bio, and the analytics events these send. The fixture replaces the configured items
 * with small lists of its own, and Open shows the popup, which brings it up to date with what is
 * stored. Choices and purchases are made on the popup, but what the player wears changes only
 * through SaveSelections. Checks read the popup's properties, the stored player state and the
 * events delivered to the test network, which need the clock to move before they arrive.
 */
#include "../../services/ServicesTest.h"
#include "device/Device.h"
#include "device/Preferences.h"
#include "screens/currency/NotEnoughPopup.h"
#include "screens/profile/editor/IconSelectionPopup.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/Constants.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

namespace {

// Id of the avatar that costs 100 diamonds.
constexpr int kPriced = 2;
// Id of the frame that is won in the Moonstone league and cannot be bought.
constexpr int kLeague = 25;
// A league's reward that no league of the ladder gives.
constexpr int kOrphan = 40;

// Two women, of which one for sale, a man and the default; a free frame, a priced one and two kept by leagues.
const QList<PlayerIcon> kAvatars{{0, "avatar_moon", false, 0, Gender::Unknown},
                                 {1, "avatar_rose", false, 0, Gender::Female},
                                 {kPriced, "avatar_duchess", false, 100, Gender::Female},
                                 {3, "avatar_poet", false, 0, Gender::Male}};
// After the id and the picture come the mark of a league reward and the price in diamonds; what is
// left out stands for neither.
const QList<PlayerIcon> kFrames{{0, "frame_simple"},
                                {4, "frame_gilded", false, 40},
                                {kLeague, "moonstone_frame", true},
                                {kOrphan, "frame_lace", true}};

class ProfileEditorTest : public ServicesTest {
protected:
    // The services exist only after Launch, so the lists are replaced then, before a test opens
    // the editor. The name is set so that tests start with a real one and not the placeholder.
    ProfileEditorTest() {
        Launch();
        StartAnalytics();
        auto& configuration = game.Get<PlayerProfileConfiguration>();
        configuration.icons = kAvatars;
        configuration.frames = kFrames;
        PlayerState::SetPlayerName("Ines");
    }

    IconSelectionPopup& Editor() { return *game.FindUI<IconSelectionPopup>(); }
    ProfileBioEditor& Bio() { return *Editor().property("bio").value<ProfileBioEditor*>(); }
    PlayerProfileService& Profile() { return game.Get<PlayerProfileService>(); }
    // What the own profile shows beneath the editor.
    QVariant Shown(const char* property) { return game.FindUI<PlayerProfileUI>()->property(property); }

    // Also called again within a test to have the popup take in what changed underneath it, such
    // as a frame unlocked through the service. The second gives the popup time to appear.
    void Open() {
        Editor().Show();
        game.clock.Advance(1);
    }
    QList<QObject*> Tiles(const char* grid) { return Editor().property(grid).value<QList<QObject*>>(); }
    QList<int> AvatarIds() {
        QList<int> ids;
        for (const QObject* tile : Tiles("avatarTiles")) ids << tile->property("itemId").toInt();
        return ids;
    }
    PreviewButton& Tile(const char* grid, int id) {
        for (QObject* tile : Tiles(grid)) {
            if (tile->property("itemId") == id) return *qobject_cast<PreviewButton*>(tile);
        }
        // A reference cannot stand for a missing tile, so the test ends here with the id in the
        // message.
        throw Error(QString("no tile %1").arg(id));
    }
    PreviewButton& Avatar(int id) { return Tile("avatarTiles", id); }
    PreviewButton& Frame(int id) { return Tile("frameTiles", id); }
    void SetDiamonds(int diamonds) { game.Get<Wallet>().SetBalance(CurrencyType::Diamonds, diamonds); }

    // The 3 seconds let queued events reach the test network. When none came the map is empty, and
    // a lookup in it yields an empty string or the caller's default.
    QMap<QString, QString> LastEvent(const QString& name) {
        game.clock.Advance(3);
        const auto events = game.Network().DeliveredEvents(name);
        return events.isEmpty() ? QMap<QString, QString>() : events.last();
    }
    // The event's own parameters come first, in this order; those that every event carries follow.
    void ExpectOrder(const QString& name, const QStringList& order) {
        game.clock.Advance(3);
        const auto events = game.Network().DeliveredEventKeys(name);
        ASSERT_FALSE(events.isEmpty()) << name.toStdString();
        // The length is capped because first() may not be asked for more than the list holds. An
        // event with too few parameters then fails the comparison: 4 keys against an expected 6
        // are simply unequal.
        EXPECT_EQ(events.last().first(std::min(order.size(), events.last().size())), order) << name.toStdString();
    }
    // The default tells two cases apart: an empty string means a save was reported with no
    // changes, "none sent" that no event came.
    QString ChangedFields() { return LastEvent("customize_saved").value("changed_fields", "none sent"); }
};

TEST(ProfileBio, ThePreviewIsTheTrimmedBioCutAfterItsFirstCharacters) {
    // The limit is 35 units after trimming, and the dots are added only when something was cut.
    // Spaces left at the cut go as well: 30 letters and 5 spaces fill the 35, so the preview is
    // the 30 letters and the dots. In the sentence the 35th unit is the space after "dawn,".
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"   ", ""},
        {"  Moonlit mysteries  ", "Moonlit mysteries"},
        {QString(35, 'a'), QString(35, 'a')},
        {QString(36, 'a'), QString(35, 'a') + "..."},
        {"I read at night and dream at dawn, and I never sleep at all", "I read at night and dream at dawn,..."},
        {QString(30, 'a') + "     " + QString(15, 'b'), QString(30, 'a') + "..."},
        // A moon is two units, and the cut comes between them: no half of it is shown.
        {QString(34, 'a') + "🌙🌙", QString(34, 'a') + "..."},
    };
    for (const auto& [bio, preview] : cases) EXPECT_EQ(ProfileBioEditor::Preview(bio), preview) << bio.toStdString();
}

TEST(ProfileBio, TheInputKeepsWhatTheBioMayHoldAndNoHalfOfACharacter) {
    // The limit is 120 units. After 118 letters the moon takes units 119 and 120 and stays; after
    // 119 letters it would take 120 and 121, so it is dropped whole and 119 remain.
    const std::pair<QString, int> cases[] = {
        {"short", 5},
        {QString(120, 'a'), 120},
        {QString(121, 'a'), 120},
        {QString(118, 'a') + "🌙b", 120},
        {QString(119, 'a') + "🌙", 119},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(ProfileBioEditor::FittingLength(typed), kept) << typed.size();
}

TEST_F(ProfileEditorTest, TheBioCountsUnitsAsTypedAndIsSavedTrimmedOnlyWhenLongEnough) {
    Open();
    Bio().OpenBioPopup();
    EXPECT_TRUE(Bio().property("open").toBool());
    const struct {
        QString typed;
        QString counter;
        bool valid;
    } cases[] = {
        {"    twelve chars    ", "20 / 120", true},
        {"  abcdefghi   ", "14 / 120", false},
        // Each moon is two units.
        {"🌙🌙🌙🌙🌙", "10 / 120", true},
    };
    for (const auto& [typed, counter, valid] : cases) {
        Bio().UpdateBioValidation(typed);
        EXPECT_EQ(Bio().property("counterText"), counter) << typed.toStdString();
        EXPECT_EQ(Bio().property("valid"), valid) << typed.toStdString();
        EXPECT_EQ(Bio().property("counterColor").value<QColor>(),
                  valid ? ProfileBioEditor::ValidCounterColor : ProfileBioEditor::InvalidCounterColor);
    }

    // Saving a bio that is too short stores nothing and leaves the dialog open, so the text can
    // still be mended.
    Bio().UpdateBioValidation("  abcdefghi   ");
    Bio().SaveBio();
    EXPECT_EQ(PlayerState::PlayerBio(), "");
    EXPECT_TRUE(Bio().property("open").toBool());

    Bio().UpdateBioValidation("    twelve chars    ");
    Bio().SaveBio();
    EXPECT_EQ(PlayerState::PlayerBio(), "twelve chars");
    EXPECT_EQ(Shown("playerStatus"), "twelve chars");
    EXPECT_FALSE(Bio().property("open").toBool());
    EXPECT_EQ(Bio().property("previewText"), "twelve chars");
    Bio().OpenBioPopup();
    EXPECT_EQ(Bio().property("draft"), "twelve chars") << "the dialog starts from what is stored";
}

TEST_F(ProfileEditorTest, AvatarsShowByTheStoredGenderWithWomenForNoneOrAnUnreadableOne) {
    // The stored word is matched without regard to case; an empty or unknown one falls back to the
    // women's avatars, the priced one included.
    const std::pair<const char*, QList<int>> cases[] = {{"", {1, kPriced}}, {"mALe", {3}}, {"Robot", {1, kPriced}}};
    for (const auto& [stored, ids] : cases) {
        // Written straight to the preferences, past the editor, which has to pick it up when it
        // opens.
        game.Device().preferences.SetString(IconSelectionPopup::GenderSaveKey, stored);
        Open();
        EXPECT_EQ(AvatarIds(), ids) << stored;
    }

    Avatar(kPriced).PressButton();
    Editor().ChangeGender("Unknown");
    EXPECT_EQ(AvatarIds(), QList<int>{0});
    // The preference keeps the word as it was given, while the event below sends it in lower case.
    EXPECT_EQ(game.Device().preferences.GetString(IconSelectionPopup::GenderSaveKey), "Unknown");
    EXPECT_EQ(Editor().SelectedIconId(), kPriced) << "the choice stays, though its gender is not shown";
    EXPECT_EQ(LastEvent("gender_selected").value("gender"), "unknown");
}

TEST_F(ProfileEditorTest, ABalanceThatCoversThePriceBuysOnceAndWearsOnlyOnSave) {
    // One diamond short of the price.
    SetDiamonds(99);
    Open();
    Avatar(kPriced).PressButton();
    EXPECT_TRUE(Editor().property("buyShown").toBool());
    EXPECT_FALSE(Editor().property("saveShown").toBool());
    EXPECT_EQ(Editor().property("buyText"), "Unlock for 100");
    Editor().OnBuyButtonPressed();
    EXPECT_TRUE(game.FindUI<NotEnoughPopup>()->Visible());
    EXPECT_EQ(PlayerState::DiamondsCount(), 99);
    EXPECT_FALSE(Profile().AvatarUnlocked(kPriced));
    // A refused purchase is reported as well, marked as not unlocked.
    EXPECT_EQ(LastEvent("customize_item_unlock").value("unlocked"), "False");
    game.FindUI<NotEnoughPopup>()->Hide();

    // Exactly the price: enough to buy, with nothing left over.
    SetDiamonds(100);
    Editor().OnBuyButtonPressed();
    // By now the avatar is owned, so this tap must neither charge again nor send another event.
    Editor().OnBuyButtonPressed();
    EXPECT_EQ(PlayerState::DiamondsCount(), 0);
    EXPECT_TRUE(Profile().AvatarUnlocked(kPriced));
    EXPECT_FALSE(Avatar(kPriced).Locked());
    EXPECT_FALSE(Editor().property("buyShown").toBool());
    EXPECT_TRUE(Editor().property("saveShown").toBool());
    const auto unlock = LastEvent("customize_item_unlock");
    EXPECT_EQ(unlock.value("unlocked"), "True");
    // The event carries the balance from before the payment, although the wallet is at 0 by now.
    EXPECT_EQ(unlock.value("balance_diamonds"), "100");
    // One event is the refusal at 99 diamonds, the other the purchase at 100.
    EXPECT_EQ(game.Network().DeliveredEvents("customize_item_unlock").size(), 2) << "the second tap pays nothing";
    ExpectOrder("customize_item_unlock", {"balance_diamonds", "item_type", "item_id", "unlock_cost", "unlocked"});
    // Buying leaves the worn avatar alone; it changes with the save below.
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), 0);

    Editor().SaveSelections();
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), kPriced);
    EXPECT_FALSE(Editor().Visible());
    EXPECT_EQ(ChangedFields(), R"("avatar")");
    ExpectOrder("customize_saved", {"balance_diamonds", "changed_fields"});
}

TEST_F(ProfileEditorTest, WhatMayNotBeWornIsKeptTheRestSavedAndOnlyAChangePublished) {
    // Counts how often the own profile is announced as changed. It should rise by one for a save
    // that changes something, however many fields that is.
    int published = 0;
    QObject::connect(&game.Get<SocialProfilesService>(), &SocialProfilesService::OwnProfileChanged, &Editor(),
                     [&published] { ++published; });
    Open();
    // Neither pick may be worn: the avatar is not paid for and the frame is not won.
    Avatar(kPriced).PressButton();
    Frame(kLeague).PressButton();
    EXPECT_FALSE(Editor().property("saveShown").toBool());
    EXPECT_EQ(Editor().property("hint"), "Finish #1 in the Moonstone league");
    Editor().setProperty("name", "Ines ✨");
    // Called directly although the save button is hidden, so saving itself has to hold back the
    // two picks and still store the name.
    Editor().SaveSelections();
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), 0);
    EXPECT_EQ(PlayerState::SelectedPlayerIconFrame(), 0);
    EXPECT_EQ(PlayerState::PlayerName(), "Ines ✨");
    EXPECT_EQ(Shown("playerName"), "Ines ✨");
    EXPECT_EQ(ChangedFields(), R"("name")");
    EXPECT_EQ(published, 1);

    Open();
    Editor().SaveSelections();
    // A save without changes is still reported, with an empty list, but is not published.
    EXPECT_EQ(ChangedFields(), "");
    EXPECT_EQ(published, 1);

    // Given through the service, as if the league had been won; the editor is then opened again to
    // take it in.
    Profile().UnlockFrame(kLeague);
    Open();
    Avatar(1).PressButton();
    Frame(kLeague).PressButton();
    EXPECT_TRUE(Editor().property("saveShown").toBool());
    Editor().SaveSelections();
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), 1);
    EXPECT_EQ(PlayerState::SelectedPlayerIconFrame(), kLeague);
    EXPECT_EQ(ChangedFields(), R"("avatar", "frame")");
    // Two fields changed in one save, and the count goes up by one only.
    EXPECT_EQ(published, 2);
}

TEST_F(ProfileEditorTest, AChoiceTheConfigurationLacksPreviewsItemZeroAndIsKeptBySaving) {
    PlayerState::SetSelectedPlayerIcon(99);
    PlayerState::SetSelectedPlayerIconFrame(77);
    Open();
    const QObject& portrait = *Editor().property("portrait").value<PlayerPortrait*>();
    EXPECT_THAT(portrait.property("avatar").toString().toStdString(), testing::HasSubstr("avatar_moon"));
    EXPECT_THAT(portrait.property("frame").toString().toStdString(), testing::HasSubstr("frame_simple"));
    Editor().SaveSelections();
    EXPECT_EQ(PlayerState::SelectedPlayerIcon(), 99);
    EXPECT_EQ(PlayerState::SelectedPlayerIconFrame(), 77);
}

// In every language the placeholder saved as a name still reads as no name in public.
TEST_F(ProfileEditorTest, APlayerWithoutANameFindsThePlaceholderAndMaySaveIt) {
    for (const QString& language : device::Terms::Languages()) {
        game.Device().terms.SetLanguage(language);
        // Cleared in each round, because the round before saved its placeholder as the name.
        GlobalValues::WriteText(Constants::PlayerNameKey, "");
        Open();
        const QString placeholder = Editor().property("name").toString();
        EXPECT_FALSE(placeholder.isEmpty()) << language.toStdString();
        Editor().SaveSelections();
        EXPECT_EQ(PlayerState::PlayerName(), placeholder);
        // The public name must differ from the placeholder, or other players would see it as
        // though it had been chosen.
        EXPECT_NE(PlayerState::GetPublicPlayerName(placeholder), placeholder) << language.toStdString();
    }
}

TEST_F(ProfileEditorTest, FrameTilesShowPriceLockAndLeagueAsTheirKindAndOwnershipSay) {
    Open();
    const struct {
        int id;
        bool locked, open, priceBlock, outlineLocked;
        QString price, tip;
    } cases[] = {
        {0, false, true, false, false, "0", ""},
        {4, true, true, true, true, "40", ""},
        {kLeague, true, false, false, false, "", "Finish #1 in the Moonstone league"},
        {kOrphan, true, true, false, true, "", ""},
    };
    for (const auto& c : cases) {
        const PreviewButton& tile = Frame(c.id);
        EXPECT_EQ(tile.Locked(), c.locked) << c.id;
        EXPECT_EQ(tile.property("open"), c.open) << c.id;
        EXPECT_EQ(tile.property("priceBlockShown"), c.priceBlock) << c.id;
        EXPECT_EQ(tile.property("outlineLockedShown"), c.outlineLocked) << c.id;
        EXPECT_EQ(tile.property("priceText"), c.price) << c.id;
        EXPECT_EQ(tile.property("tipText"), c.tip) << c.id;
        EXPECT_FALSE(tile.property("wonShown").toBool()) << c.id;
    }

    // Once won, the frame swaps the tip for the line that says where it was won.
    Profile().UnlockFrame(kLeague);
    Open();
    EXPECT_TRUE(Frame(kLeague).property("open").toBool());
    EXPECT_TRUE(Frame(kLeague).property("wonShown").toBool());
    EXPECT_EQ(Frame(kLeague).property("wonText"), "Won in the Moonstone league");
    EXPECT_EQ(Frame(kLeague).property("tipText"), "");
}

TEST_F(ProfileEditorTest, TappedItemsAndViewedPagesTellTheAnalyticsWhatTheyAre) {
    Open();
    const struct {
        PreviewButton* tile;
        QMap<QString, QString> sent;
    } cases[] = {
        {&Avatar(1), {{"item_type", "avatar"}, {"access_type", "free"}, {"is_owned", "False"}, {"item_id", "1"}}},
        {&Avatar(kPriced),
         {{"item_type", "avatar"}, {"access_type", "diamonds"}, {"unlock_cost", "100"}, {"is_owned", "False"}}},
        {&Frame(kLeague), {{"item_type", "frame"}, {"access_type", "leaderboard"}, {"item_id", "25"}}},
    };
    for (const auto& [tile, sent] : cases) {
        tile->PressButton();
        const auto event = LastEvent("customize_item_tapped");
        for (const auto& [key, value] : sent.asKeyValueRange()) EXPECT_EQ(event.value(key), value) << key.toStdString();
        QStringList order{"balance_diamonds", "item_type", "access_type", "unlock_cost", "is_owned", "item_id"};
        // Only a priced item carries its cost, so for the others the parameter must be absent and
        // the rest close up in the same order.
        if (!sent.contains("unlock_cost")) order.removeOne("unlock_cost");
        ExpectOrder("customize_item_tapped", order);
        EXPECT_EQ(event.contains("unlock_cost"), sent.contains("unlock_cost"));
        EXPECT_EQ(event.value("balance_diamonds"), QString::number(PlayerState::DiamondsCount()));
    }

    auto& pages = *Editor().property("pages").value<ui::DoubleScreenSwiper*>();
    // LastEvent moves the clock before it reads, so the page change has 3 seconds to be reported.
    const auto expectTab = [this](const char* from, const char* to, const char* swiped) {
        const auto tab = LastEvent("customize_tab_viewed");
        EXPECT_EQ(tab.value("tab_from"), from);
        EXPECT_EQ(tab.value("tab_to"), to);
        EXPECT_EQ(tab.value("swiped"), swiped);
    };
    // A change made through the tab counts as no swipe; the drag below does.
    Editor().ChangeTab(1);
    expectTab("avatars", "frames", "False");
    pages.BeginDrag();
    // From the frames, the second page, a drag ended at -0.5 leads back to the avatars.
    pages.EndDrag(-0.5);
    expectTab("frames", "avatars", "True");
}

}  // namespace
