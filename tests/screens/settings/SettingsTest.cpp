/*
 * Exercises the settings opened from home and from inside a story: sound, frame rate, text size
 * and font, private profile, player id, language and the analytics around them. The tests launch
 * the game, press the controls through the methods of the UI objects, and then look at where the
 * effect must land, such as the preferences, the audio platform, the clock's target rate or the
 * delivered events. Where a choice has to last, the game is quit and launched again within the
 * test. Events arrive late, so the clock must advance before they are read.
 */
#include "../../services/ServicesTest.h"
#include "cloud/PlayFabClient.h"
#include "novel/audio/AudioManager.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/UIManager.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/playback/header/InGameHeader.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "screens/settings/GameSettingsUI.h"
#include "screens/settings/GameplaySettingsUI.h"
#include "screens/settings/language/ChooseLanguageUI.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/Constants.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/EpisodeStarter.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"
#include "ui/widgets/InputBlockerUI.h"

namespace {

constexpr int kStory = 2;

class SettingsTest : public ServicesTest {
protected:
    // These accessors look the object up at each call, so they keep working after a quit and a new
    // launch, where a reference taken earlier belongs to the game that ended.
    GameSettingsUI& Settings() { return *game.FindUI<GameSettingsUI>(); }
    GameplaySettingsUI& StorySettings() { return *game.FindUI<GameplaySettingsUI>(); }
    ChooseLanguageUI& Languages() { return *game.FindUI<ChooseLanguageUI>(); }
    novel::AudioManager& Audio() { return game.Get<novel::AudioManager>(); }
    QString PlayerId() { return game.Get<IPlayerAccount>().PlayFabId(); }
    // Reads a Qt property by name. A name the object doesn't have gives an empty string, not an
    // error, so a renamed property shows up only as a failed comparison.
    QString Text(const char* property) { return Settings().property(property).toString(); }
    bool Copied() { return Settings().property("copiedToClipboard").toBool(); }

    // Starts episode 1 of the story and waits until that has finished. A failed start ends only
    // this helper, not the test that called it.
    void StartStory() {
        const Story story = StoriesStateExtensions::Catalogue().FindStory(kStory);
        ASSERT_TRUE(Await(game.Get<EpisodeStarter>().StartAsync(story, story.FindEpisode(1))));
    }

    // Lets three seconds pass so that waiting events are delivered. Tests that read several names
    // call this once and then ask the network directly, as the rest went out in the same wait.
    QList<QMap<QString, QString>> Events(const QString& name) {
        game.clock.Advance(3);
        return game.Network().DeliveredEvents(name);
    }
};

}  // namespace

TEST_F(SettingsTest, SoundIsOnWhileTheVolumeRoundsToOneAndAPressOutlastsALaunch) {
    // Muted before the engine started, as the first launch's quiz lets a reader do: with no settings yet, that stays.
    game.platform.audio.masterVolume = 0;
    Launch();
    EXPECT_EQ(Audio().MasterVolume(), 0);
    // A half rounds to the even side.
    const std::pair<double, bool> volumes[] = {{1, true}, {0.99, true}, {0.51, true}, {0.5, false}, {0, false}};
    // The volume changes while the settings are hidden, so each round checks what a freshly opened
    // screen shows. 0.51 rounds to 1 and reads as on; 0.5 rounds to 0 and reads as off.
    for (const auto& [volume, on] : volumes) {
        Audio().SetMasterVolume(volume);
        Settings().Show();
        EXPECT_EQ(Settings().Sound()->IsOn(), on) << volume;
        Settings().Hide();
    }

    Audio().SetMasterVolume(1);
    Settings().Show();
    Settings().Sound()->ChangeValue();
    EXPECT_EQ(game.platform.audio.masterVolume, 0);
    Settings().Sound()->ChangeValue();
    EXPECT_EQ(game.platform.audio.masterVolume, SoundControl::kOnVolume);
    EXPECT_TRUE(Settings().Sound()->IsOn());
    // The third press leaves the sound muted, which is the state the next launch has to bring
    // back.
    Settings().Sound()->ChangeValue();
    game.Quit();
    // The platform is put back to full volume between the launches, so the silence found
    // afterwards can only come from the stored setting.
    game.platform.audio.masterVolume = 1;
    Launch();
    EXPECT_EQ(Audio().MasterVolume(), 0);
    EXPECT_EQ(game.platform.audio.masterVolume, 0);
    Settings().Show();
    EXPECT_FALSE(Settings().Sound()->IsOn());
}

TEST_F(SettingsTest, TheFrameRateChoiceIsStoredAnywhereButSetsTheRateAtOnceOnlyInsideAStory) {
    Launch();
    auto& preferences = game.Device().preferences;
    Settings().Show();
    EXPECT_FALSE(Settings().Fps()->IsOn());
    Settings().Fps()->ChangeValue();
    EXPECT_EQ(preferences.GetInt(Constants::UnlimitedFpsEnabled), 1);
    Settings().Fps()->ChangeValue();
    EXPECT_EQ(preferences.GetInt(Constants::UnlimitedFpsEnabled), 0);
    // The choice went on and off again without touching the rate of the home screens, which stays
    // at 60 either way.
    EXPECT_EQ(game.clock.TargetFrameRate(), 60) << "home keeps its own rate";

    StartStory();
    // The stored choice is 0 by now, so the story starts at 30. From here a press takes effect at
    // once: 60 when on, 30 when off again.
    EXPECT_EQ(game.clock.TargetFrameRate(), 30);
    StorySettings().Show();
    StorySettings().Fps()->ChangeValue();
    EXPECT_TRUE(StorySettings().Fps()->IsOn());
    EXPECT_EQ(game.clock.TargetFrameRate(), 60);
    StorySettings().Fps()->ChangeValue();
    EXPECT_EQ(game.clock.TargetFrameRate(), 30);
}

TEST_F(SettingsTest, TheTextSizeAndFontPickedInAStoryReachItsTextsAndOutlastALaunch) {
    Launch();
    StartStory();
    auto& fonts = game.Get<novel::FontSettings>();
    ReadingControl& reading = *StorySettings().Reading();
    // Until a pick every text keeps its own, which the tabs show as the normal size and the original font.
    EXPECT_EQ(std::pair(reading.SizeIndex(), reading.FontIndex()), std::pair(1, 0));
    // Index 0 stands for each text's own font and has an empty name, so the real choices begin at
    // 1.
    EXPECT_EQ(reading.FontNames(), QStringList({"", "Classic", "Modern"}));

    StorySettings().Show();
    reading.PickSize(3);
    reading.PickFont(1);
    // Out of range changes nothing.
    reading.PickSize(4);
    reading.PickFont(-1);
    // The font is kept by its family and not by its tab: index 1, shown as "Classic", is stored as
    // "Vollkorn". The refused picks of 4 and -1 left both values alone.
    EXPECT_EQ(std::pair(fonts.FontSize(), fonts.FontFamily()), std::pair(3, QString("Vollkorn")));
    game.clock.Settle();
    game.Quit();

    Launch();
    // Taken anew from the relaunched game, to see the tabs built from the stored values alone.
    ReadingControl& again = *StorySettings().Reading();
    EXPECT_EQ(std::pair(again.SizeIndex(), again.FontIndex()), std::pair(3, 1));
    // Going back to index 0 stores an empty family, which hands every text its own font again.
    again.PickFont(0);
    EXPECT_EQ(game.Get<novel::FontSettings>().FontFamily(), "");
}

TEST_F(SettingsTest, APrivateProfileIsSavedUploadedAndPublishedAgainAndItsKnobJumpsOnlyWhenShown) {
    Launch();
    PlayerState::SetPlayerLevel(3);
    Settings().Show();
    EXPECT_FALSE(Settings().PrivateProfile()->IsOn());
    // Opening the screen puts the knob in its place with no animation, even when the stored state
    // differs from the one it last drew.
    EXPECT_EQ(Settings().PrivateProfile()->AnimationSeconds(), 0);
    // The requests of the launch are let through and then forgotten, so the counts below belong to
    // the single press.
    game.clock.Advance(3);
    game.Network().Forget();

    Settings().PrivateProfile()->ChangeValue();
    EXPECT_EQ(GlobalValues::ReadText(Constants::PrivateProfileKey), "1");
    EXPECT_EQ(Settings().PrivateProfile()->AnimationSeconds(), SettingsToggle::kAnimationSeconds);
    game.clock.Advance(3);
    // One press leads to one upload of the player's data and one publishing of the profile; a
    // second of either would mean the press was handled twice.
    EXPECT_EQ(game.Network().Count("UpdateUserData"), 1);
    EXPECT_EQ(game.Network().Count("ensurePublicProfileV3"), 1);

    // Now the stored state is on, and the knob must stand there from the start instead of sliding
    // over as it did for the press.
    Settings().Hide();
    Settings().Show();
    EXPECT_TRUE(Settings().PrivateProfile()->IsOn());
    EXPECT_EQ(Settings().PrivateProfile()->AnimationSeconds(), 0);
}

TEST_F(SettingsTest, ThePlayerIdIsWrittenAtEveryShowingSoThatItFollowsASignInAndTheTextsFollowTheLanguage) {
    Launch();
    Settings().Show();
    const QString first = PlayerId();
    EXPECT_EQ(Text("playerIdText"), "Player ID: " + first);
    const device::SystemInfo& system = game.Device().info;
    // The version code follows the version with nothing between them: version 1.2 with code 34
    // reads "Version: 1.234".
    EXPECT_EQ(Text("versionText"), "Version: " + system.appVersion + QString::number(system.versionCode));

    // The account changes while the settings are hidden, so the new id can reach the text only
    // through the next Show.
    Settings().Hide();
    ASSERT_TRUE(Await(game.Get<cloud::PlayFabClient>().LoginWithCustomID("another-device")));
    // If both logins gave the same id, the comparison after the next Show would prove nothing.
    ASSERT_NE(PlayerId(), first);
    Settings().Show();
    EXPECT_EQ(Text("playerIdText"), "Player ID: " + PlayerId());

    // The screen stays open here: the texts have to follow the language by themselves, without
    // another Show.
    game.Device().terms.SetLanguage("de");
    EXPECT_EQ(Text("playerIdText"), "Spieler-ID: " + PlayerId());
    EXPECT_TRUE(Text("versionText").startsWith("Version: "));
    EXPECT_EQ(Text("languageName"), "Deutsch");
}

TEST_F(SettingsTest, EveryTapCopiesTheIdButANoticeUnderWayKeepsItsOwnTime) {
    Launch();
    Settings().Show();
    auto& clipboard = game.Device().clipboard;
    Settings().CopyId();
    EXPECT_EQ(clipboard.Text(), PlayerId());
    EXPECT_TRUE(Copied());

    // The taps fall at 0, 1.5, 2.1 and 3.1 seconds. The one at 1.5 doesn't prolong the notice, the
    // one at 2.1 meets its fade out and doesn't bring it back, and the one at 3.1 starts a new
    // notice.
    game.clock.Advance(1.5);
    // Other text replaces the id, so finding the id again proves that the second tap copied
    // although the notice was already up.
    clipboard.SetText("something else");
    Settings().CopyId();
    EXPECT_EQ(clipboard.Text(), PlayerId());
    game.clock.Advance(0.6);
    EXPECT_FALSE(Copied()) << "fading out two seconds after the first tap";
    Settings().CopyId();
    EXPECT_FALSE(Copied()) << "the fade out still runs";
    game.clock.Advance(1);
    Settings().CopyId();
    EXPECT_TRUE(Copied());
}

TEST_F(SettingsTest, APickSwitchesTheTextsThenTheStoriesBehindTheBlockerAndOnlyAPressCounts) {
    Launch();
    StartAnalytics();
    device::Terms& terms = game.Device().terms;
    auto& locale = game.Get<novel::LocalizationManager>();
    // Filled inside the signal handler, so it holds the text language and the story locale as they
    // were at the moment of the pick, not after it.
    QStringList languagesWhenPicked;
    QObject::connect(&Languages(), &ChooseLanguageUI::OnLanguageChanged, &Languages(),
                     [&] { languagesWhenPicked << terms.Language() + "/" + locale.SelectedLocale(); });
    // The blocker is gone again by the time ChooseLanguage returns, so its holders have to be
    // counted while the locale changes.
    int blockersWhileSelecting = 0;
    QObject::connect(&locale, &novel::LocalizationManager::OnLocaleChanged, &locale,
                     [&] { blockersWhileSelecting = game.FindUI<InputBlockerUI>()->Holders(); });

    Settings().ShowLanguagePopup();
    EXPECT_TRUE(Languages().Visible());
    Languages().ChooseLanguage("de");
    EXPECT_EQ(languagesWhenPicked, QStringList{"en/en"}) << "raised before anything switched";
    EXPECT_EQ(terms.Language(), "de");
    EXPECT_EQ(locale.SelectedLocale(), "de");
    EXPECT_EQ(blockersWhileSelecting, 1);
    EXPECT_EQ(game.FindUI<InputBlockerUI>()->Holders(), 0);
    EXPECT_TRUE(game.log.Contains("Select Locale: de"));

    // The toggle in use, and a language set from code as the first launch sets it: neither is a press.
    Languages().ChooseLanguage("de");
    terms.SetLanguage("es");
    EXPECT_EQ(Languages().Current(), "es");
    // Still the one entry from the first pick: neither choosing the active language again nor
    // setting one from code raises the signal.
    EXPECT_EQ(languagesWhenPicked.size(), 1);
    EXPECT_EQ(locale.SelectedLocale(), "de");

    // Stories already in French: only the texts switch, and nothing is confirmed.
    locale.SelectLocale("fr");
    Languages().ChooseLanguage("fr");
    EXPECT_EQ(terms.Language(), "fr");

    const auto shown = Events("lang_change_shown");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]["from"], "settings");
    const auto confirmed = game.Network().DeliveredEvents("lang_change_confirmed");
    // Of all the changes above only the first pick of German is confirmed. The repeated pick, the
    // Spanish set from code and the French that the stories already had send nothing.
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed[0]["from"], "settings");
    EXPECT_EQ(confirmed[0]["confirmed_language"], "german");
    EXPECT_EQ(confirmed[0]["balance_diamonds"], "50");
}

TEST_F(SettingsTest, TheEpisodeScreenOpensTheLanguagesInItsOwnNameAndComesInAgainForThePick) {
    Launch();
    StartAnalytics();
    auto& screen = *game.FindUI<EpisodeScreenUI>();
    const Story story = StoriesStateExtensions::Catalogue().FindStory(kStory);
    screen.InitAndShow(story, story.FindEpisode(1));
    QList<bool> entries;
    // Connected after the screen was first shown, so the entries collected are those that come
    // later, among them the one caused by the pick.
    QObject::connect(&screen, &EpisodeScreenUI::entered, &screen, [&](bool skipCover) { entries << skipCover; });

    screen.ShowLanguagePopup();
    Languages().ChooseLanguage("tr");
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.first()) << "the cover stays";
    // value(0) on an empty list gives an empty map, so a missing event fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(Events("lang_change_shown").value(0)["from"], "episode_screen");
    EXPECT_EQ(game.Network().DeliveredEvents("lang_change_confirmed").value(0)["confirmed_language"], "turkish");
}

TEST_F(SettingsTest, TheProfileOpensTheSettingsWhoseEventsCarryTheNewStateAndWhoseHomeButtonLeadsHome) {
    Launch();
    StartAnalytics();
    game.clock.Advance(1);
    auto& bar = *game.FindUI<HomeUI>();
    auto& profile = *game.FindUI<PlayerProfileUI>();
    bar.OpenPlayerProfile();
    profile.OpenSettings();
    EXPECT_TRUE(Settings().Visible());
    // Each press comes before its event because the event reports the state it finds: the sound
    // was on and is sent as "False", the frame rate was off and is sent as "True".
    Settings().Sound()->ChangeValue();
    Settings().SendEvent("profile_sound");
    Settings().Fps()->ChangeValue();
    Settings().SendEvent("profile_fps");
    Settings().SendEvent("profile_back");

    // One press closes the settings and the profile beneath them and moves the navigation bar to
    // its home tab.
    Settings().BackToHome()->OnBackToHome();
    EXPECT_FALSE(Settings().Visible());
    EXPECT_FALSE(profile.Visible());
    EXPECT_EQ(bar.CurrentHomeMenu(), "Home");

    // The same event is sent a second time from inside a story, because its direction depends on
    // where the player is: first "Home", then "Story".
    StartStory();
    game.clock.Advance(1);
    Settings().SendEvent("profile_back");
    // Comes from OpenSettings on the profile. This read also advances the clock, which the direct
    // reads below rely on.
    EXPECT_EQ(Events("profile_settings_pressed").size(), 1);
    const auto sound = game.Network().DeliveredEvents("profile_sound");
    ASSERT_EQ(sound.size(), 1);
    EXPECT_EQ(sound[0]["status"], "False");
    EXPECT_EQ(sound[0]["story_name"], "") << "outside a story";
    EXPECT_EQ(sound[0]["episode_name"], "0");
    EXPECT_EQ(game.Network().DeliveredEvents("profile_fps").value(0)["status"], "True");
    const auto backs = game.Network().DeliveredEvents("profile_back");
    ASSERT_EQ(backs.size(), 2);
    EXPECT_EQ(backs[0]["direction"], "Home");
    EXPECT_EQ(backs[1]["direction"], "Story");
}

TEST_F(SettingsTest, ThePauseButtonOpensTheStorysSettingsWhoseEventsNameTheStoryAndAQuitThereIsFromTheSettings) {
    Launch();
    StartAnalytics();
    // Sent before any story has started, to pin down what the event says when there is none to
    // name: "null" for both story and episode.
    StorySettings().SendEvent("story_settings_close");
    StartStory();
    game.clock.Advance(2);
    game.FindUI<InGameHeader>()->OnPauseClick();
    game.clock.Advance(1);
    EXPECT_TRUE(StorySettings().Visible());
    StorySettings().Sound()->ChangeValue();
    StorySettings().SendEvent("story_settings_sound");
    game.clock.Advance(1);
    // The game quits while the story's settings are open, which is why the dropout names them as
    // the place it happened.
    game.Quit();
    Launch();
    StartAnalytics();  // the dropout kept at the quit goes out once the library is initialised again
    game.clock.Advance(3);

    const auto closes = Events("story_settings_close");
    ASSERT_EQ(closes.size(), 1);
    EXPECT_EQ(closes[0]["story_name"], "null") << "nothing opened yet";
    EXPECT_EQ(closes[0]["episode_name"], "null");
    EXPECT_EQ(closes[0]["balance_keys"], "2");
    const auto shown = game.Network().DeliveredEvents("story_settings_shown");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]["story_name"],
              StringExtensions::ToAnalyticsName(StoriesStateExtensions::GetCurrentStory(kStory).title));
    EXPECT_EQ(shown[0]["balance_diamonds"], "50");
    EXPECT_EQ(game.Network().DeliveredEvents("story_settings").size(), 1);
    const auto sound = game.Network().DeliveredEvents("story_settings_sound");
    ASSERT_EQ(sound.size(), 1);
    EXPECT_EQ(sound[0]["status"], "False");
    // The showing carries the balances, a press of a toggle doesn't.
    EXPECT_FALSE(sound[0].contains("balance_diamonds"));
    EXPECT_EQ(game.Network().DeliveredEvents("story_dropout").value(0)["dropout_from"], "settings");
}
