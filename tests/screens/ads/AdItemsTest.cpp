#include <QQmlComponent>
#include <QQuickItem>

#include "device/Notifications.h"
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "screens/ads/RewardItemView.h"
#include "screens/home/MainMenuUI.h"
#include "services/ads/IAdsManager.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/PlayerState.h"
#include "support/Testing.h"
#include "ui/window/ManagedUIHost.h"
#include "ui/window/ViewHost.h"

using testing::ElementsAre;

namespace {

void Play(drive::Playthrough& play, const QString& lines) {
    drive::ExecuteAll(play, lines);
}

template <class T>
T* FindItem(QQuickItem* item) {
    if (auto* found = qobject_cast<T*>(item)) return found;
    for (QQuickItem* child : item->childItems()) {
        if (auto* found = FindItem<T>(child)) return found;
    }
    return nullptr;
}

const QByteArray kPreview = R"(
import QtQuick
import Vantorel.Ads
import Vantorel.Ui

Rectangle {
    id: preview
    required property RewardItemView diamonds
    required property RewardItemView keys
    color: Theme.ground

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.space

        RewardItem { presenter: preview.diamonds; width: parent.width }
        RewardItem { presenter: preview.keys; width: parent.width }
    }
}
)";

// The reward menu's two advert items with the data that its events tab gives them, over home, which stands in for
// the menu whose visibility they follow. The game's notices and the advert lie in front of them.
class AdItems {
public:
    explicit AdItems(drive::Playthrough& play)
        : diamonds(play.Stepped().Get<AdRewards>()), keys(play.Stepped().Get<AdRewards>()) {
        diamonds.SetData(DiamondsAdReward());
        keys.SetData(KeysAdReward());
        for (RewardItemView* item : {&diamonds, &keys}) {
            QObject::connect(item, &RewardItemView::ItemGranted,
                             [this](RewardItemView* granted) { grants << granted->Currency(); });
        }
        Mount(play);
    }

    // The menu shows again.
    void Reopen() {
        for (RewardItemView* item : {&diamonds, &keys}) item->AdButton()->OnRewardMenuVisibilityChanged(true);
    }

    RewardItemView diamonds;
    RewardItemView keys;
    QStringList grants;

private:
    void Mount(drive::Playthrough& play) {
        MainMenuUI& home = *play.Stepped().FindUI<MainMenuUI>();
        diamonds.FollowVisibilityOf(home);
        keys.FollowVisibilityOf(home);

        QQuickItem* root = play.Window().contentItem();
        QQmlComponent component(qmlEngine(FindItem<ui::ViewHost>(root)));
        component.setData(kPreview, QUrl("qrc:/AdItemsPreview.qml"));
        _view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"diamonds", QVariant::fromValue(&diamonds)}, {"keys", QVariant::fromValue(&keys)}})));
        ASSERT_TRUE(_view) << component.errorString().toStdString();
        QQuickItem* layer = FindItem<ui::ManagedUIHost>(root)->parentItem();
        _view->setParentItem(layer);
        _view->setSize(layer->size());
        _view->setZ(home.StackOrder() + 0.5);
    }

    std::unique_ptr<QQuickItem> _view;
};

// A fresh player on a second launch, which may be reminded.
void Launch(drive::Playthrough& play) {
    play.Relaunch(false);
    Play(play, "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz +
                   "; gone startScreen; restart; gone startScreen; tap maybeLater; "
                   "gone rateUsSheet");
}

TEST(AdItems, PayAtTheEndOfTheAdvertOnceADayAndRemindSilentlyAtMidnight) {
    ui::GameWindow::PrepareProcess();
    drive::Playthrough play({}, {432, 936});
    Launch(play);
    Play(play, "advert ready");
    const int diamonds = PlayerState::DiamondsCount();
    const int keys = PlayerState::KeysCount();
    auto items = std::make_unique<AdItems>(play);
    Play(play, "wait watchAdDiamonds; wait watchAdKeys; advance 1; shot build/shots/ad-items.png");

    Play(play, "tap watchAdDiamonds; wait advertTitle; advance 7; shot build/shots/advert.png");
    Play(play, "expect event rm_click_watch_add currency_type=diamonds amount=10");
    // The close control before the end gives up the reward, so the viewer waits for the end.
    Play(play, "advance 13; wait \"Reward earned!\"; advance 1; shot build/shots/advert-end.png");
    Play(play, "doubletap closeAdvert; gone advertTitle; wait adTimerDiamonds; wait watchAdKeys");
    Play(play, "expect log \"Ad Show Complete successfully!\"");
    Play(play, "expect event rm_click_watch_add_success currency_type=diamonds amount=10");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 10);
    EXPECT_EQ(PlayerState::DiamondsAdsAvailableToWatch(), 0);
    EXPECT_EQ(PlayerState::KeysAdsAvailableToWatch(), 1);
    EXPECT_EQ(PlayerState::GetTimerState(TimerType::DiamondsAds), TimerState::InProgress);
    EXPECT_THAT(items->grants, ElementsAre("Diamonds"));

    const QDateTime midnight = ValidDateTime::Today().addDays(1);
    const auto& reminders = play.Stepped().Get<device::Notifications>().Scheduled();
    const auto reminder = std::ranges::find(reminders, QString("Free diamonds are back"), &device::Notification::title);
    ASSERT_NE(reminder, reminders.end());
    EXPECT_TRUE(reminder->silent);
    EXPECT_LE(std::abs(reminder->fireTime.secsTo(midnight)), 10);

    // The countdown shows the hours and minutes to midnight. The lock's end is kept to the second, so the minute is
    // taken a little ahead: at a minute's turn the wait then lets the countdown reach it, instead of missing it.
    const auto left = std::chrono::seconds(ValidDateTime::NowCached().secsTo(midnight));
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - std::chrono::seconds(3)).count();
    Play(play, Format("wait \"{0:00}:{1:00}\"", minutes / 60, minutes % 60));

    Play(play, "tap watchAdKeys; wait \"Reward earned!\" 30; tap closeAdvert; wait adTimerKeys");
    EXPECT_EQ(PlayerState::KeysCount(), keys + 1);
    EXPECT_THAT(items->grants, ElementsAre("Diamonds", "Keys"));
    Play(play, "advance 1; shot build/shots/ad-items-watched.png");
    play.Device().terms.SetLanguage("es");
    Play(play, "wait \"Otro vídeo a medianoche\"; advance 1; shot build/shots/ad-items-watched-es.png");
    play.Device().terms.SetLanguage("en");

    // Paid once across a crash, and still locked.
    items.reset();
    play.Relaunch(false);
    Play(play, "gone startScreen; advert ready");
    items = std::make_unique<AdItems>(play);
    Play(play, "wait adTimerDiamonds; wait adTimerKeys");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 10);
    EXPECT_EQ(PlayerState::KeysCount(), keys + 1);

    // The next day's adverts, once the menu shows again after midnight.
    Play(play, "clock +24; pause; resume; advance 1");
    items->Reopen();
    Play(play,
         "gone adTimerDiamonds; gone adTimerKeys; tap watchAdDiamonds; wait \"Reward earned!\" 30; tap closeAdvert");
    Play(play, "wait adTimerDiamonds");
    EXPECT_EQ(PlayerState::DiamondsCount(), diamonds + 20);
    EXPECT_EQ(PlayerState::DiamondsAdsAvailableToWatch(), 0);
}

TEST(AdItems, GrantNothingForAnAdvertClosedEarlyAndTellWhenThereIsNone) {
    ui::GameWindow::PrepareProcess();
    drive::Playthrough play({}, {432, 936});
    Launch(play);
    play.Device().terms.SetLanguage("es");
    const int keys = PlayerState::KeysCount();
    AdItems items(play);
    Play(play, "advert ready; wait watchAdKeys; advance 1; shot build/shots/ad-items-es.png");

    const int uploads = play.Stepped().Network().Count("UpdateUserData");
    Play(play, "tap watchAdKeys; wait advertCountdown; advance 6; shot build/shots/advert-es.png");
    Play(play, "tap closeAdvert; gone advertTitle; advance 2");
    EXPECT_EQ(PlayerState::KeysCount(), keys);
    EXPECT_EQ(PlayerState::KeysAdsAvailableToWatch(), 1);
    EXPECT_GT(play.Stepped().Network().Count("UpdateUserData"), uploads);

    // A show that fails leaves the advert loaded, and one closed by the viewer at once grants nothing either.
    Play(play, "advert fail; tap watchAdKeys; advance 1");
    Play(play, "expect log \"Failed to show ad: Rewarded_Android with error VIDEO_PLAYER_ERROR\"");
    Play(play, "advert none; tap watchAdKeys; wait advertTitle; advert close; gone advertTitle; advance 2");
    Play(play, "expect log \"Failed to load ad: Rewarded_Android with error NO_FILL\"");
    EXPECT_EQ(PlayerState::KeysCount(), keys);
    EXPECT_TRUE(items.grants.isEmpty());

    Play(play, "tap watchAdKeys; wait \"Mañana te esperan más bonos\"; advance 1; shot build/shots/ad-none-es.png");
    Play(play, "tap \"Entendido\"; gone \"Mañana te esperan más bonos\"; wait watchAdKeys");

    // With no advert loaded only the wheel's advert spin is due, which needs none.
    IAdsManager& ads = play.Stepped().Get<IAdsManager>();
    EXPECT_FALSE(ads.IsAvailableAdsKeys());
    EXPECT_TRUE(ads.IsAnyAdsReadyToWatch());
    EXPECT_TRUE(ads.IsAvailableAdsFortuneWheel());

    // The day's advert comes back once its lock has ended; a lock that cannot be read keeps the counter as it is.
    const struct {
        std::optional<int> lockSeconds;
        int counter;
    } locks[] = {{3600, 0}, {-60, 1}, {std::nullopt, 0}};
    for (const auto& [lockSeconds, counter] : locks) {
        PlayerState::SetDiamondsAdsAvailableToWatch(0);
        if (lockSeconds) {
            PlayerState::SetTimer(TimerType::DiamondsAds, std::chrono::seconds(*lockSeconds));
        } else {
            PlayerState::ResetTimer(TimerType::DiamondsAds);
        }
        ads.CheckAvailableAds();
        EXPECT_EQ(PlayerState::DiamondsAdsAvailableToWatch(), counter) << "with a lock of " << lockSeconds.value_or(0);
    }
}

}  // namespace
