/*
 * Deals a deck of cards and brings them to the top one at a time, up to the closing panel.
 * `HandleVisibilityChanged()` calls `Init()`, which connects each card and calls `PopStory()`;
 * from then on a card's `Swipe` signal brings up the next, and an empty deck leads to the reward.
 * Buttons and drags act on `_currentStory` alone. Cards stay in `_pool` to be dealt again, while
 * `_pooledStories` holds those of this deal still to come.
 */
#include "screens/quiz/QuizPopup.h"

#include "core/Log.h"
#include "device/Terms.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/catalogue/StoriesStateConfiguration.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;

namespace {

// Where the cards rest in the deck, in layout units: the first story's card one step from the place, and each
// later one a step further, so that the cards beneath show their edges above the top one.
constexpr QPointF kSpawnPosition{0, 0};
constexpr QPointF kSpawnOffset{0, 2};

}  // namespace

QuizPopup::QuizPopup(const StoriesStateConfiguration& catalogue, NovelCoversService& covers, Wallet& wallet,
                     ICustomSaves& saves, const RateUsConfiguration& rating, device::Terms& terms)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _catalogue(catalogue),
      _covers(covers),
      _wallet(wallet),
      _saves(saves),
      _terms(terms),
      _diamondsBar("/QuizPopup", wallet, kDiamondsBarSlide, this) {
    _storePage.SetAndroidUrl(rating.storePageUrl);
    connect(&wallet, &Wallet::BalanceChanged, this, &QuizPopup::OnBalanceChanged);
    // The step text is translated when it is read, so a change of terms has to announce it again,
    // along with the cards.
    connect(&terms, &device::Terms::OnChanged, this, [this] {
        emit stepChanged();
        for (QuizStory* card : _pool) emit card->changed();
    });
}

void QuizPopup::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    // A deal again on the screen is the same showing, which has paid or not.
    _paid = false;
    // Deals before the event below is sent, so that the event can name the story on top.
    Init();
    PlayerState::SetQuizPopupShownCount(PlayerState::QuizPopupShownCount() + 1);
    PlayerState::SetSessionsToShowQuizPopup(1);
    SendEvent(QuizPopupShownEvent);
}

void QuizPopup::TestInit() {
    if (Visible()) return Init();
    Show();
}

void QuizPopup::Init() {
    ChangeVisibilityStartPopup(true);
    ChangeVisibilityQuizPopup(false);
    ChangeVisibilityEndPopup(false);
    _diamondsBar.Reset();
    ResetButtons();

    // The cards of a showing before go back to the pool, wherever they were.
    for (QuizStory* card : _pool) card->disconnect(this);
    _pooledStories.clear();
    _currentStory = nullptr;
    int next = 0;
    _allStoriesCount = int(_catalogue.stories.size());
    for (const Story& story : _catalogue.stories) {
        // The pool only grows: with five cards made and four stories to deal, four are used again
        // and the fifth stays undealt and unconnected.
        QuizStory& card = next < _pool.size() ? *_pool[next] : TakeCard();
        ++next;
        // `next` is already raised here, so three stories rest at y 2, 4 and 6; `PopStory()` takes
        // from the end, so the third comes up first.
        card.Init(story, kSpawnPosition + kSpawnOffset * next, next);
        _pooledStories.append(&card);
        // The disconnect above keeps these from doubling on a second deal; connected twice, one
        // swipe would take two cards.
        connect(&card, &QuizStory::Swipe, this, &QuizPopup::PopStory);
        connect(&card, &QuizStory::Hide, this, &QuizPopup::ResetButtons);
        connect(&card, &QuizStory::Drag, this, &QuizPopup::OnDrag);
        connect(&card, &QuizStory::LikeAction, this, [this] { SendEvent(QuizNovelLikeEvent); });
        connect(&card, &QuizStory::DislikeAction, this, [this] { SendEvent(QuizNovelDislikeEvent); });
    }
    emit cardsChanged();
    PopStory();
}

QuizStory& QuizPopup::TakeCard() {
    _pool.append(new QuizStory(_covers, this));
    return *_pool.last();
}

void QuizPopup::PopStory() {
    if (_pooledStories.isEmpty()) {
        Log::Info("QuizPopup.PopStory : No more Devezuz to Show!");
        // Cleared before the event, which therefore carries no story name.
        _currentStory = nullptr;
        ChangeVisibilityEndPopup(true);
        SendEvent(QuizRateShownEvent);
        Pay();
    } else {
        // Taken off the deck before `stepChanged`, since `Step()` counts what is left: of three
        // stories, two remain under the first card, so the step is 1.
        _currentStory = _pooledStories.takeLast();
        _currentStory->SetInteractive(true);
    }
    emit stepChanged();
}

QString QuizPopup::StepText() const {
    return _terms.Translate("Quiz/step",
                            {{"COUNT", QString::number(Step())}, {"COUNT_TOTAL", QString::number(_allStoriesCount)}});
}

void QuizPopup::Pay() {
    // The flag is set as it is tested, so a second deal in the same showing ends here without
    // another grant.
    if (std::exchange(_paid, true)) return;
    _wallet.Grant(CurrencyType::Diamonds, kRewardDiamonds, GrantReason::StoryQuiz);
    PlayerState::SetQuizPopupCompleted(true);
    _saves.SaveGlobalAsync(true);
}

void QuizPopup::LikeButtonPress() {
    Answer(QuizNovelLikeEvent, 1, 0);
}

void QuizPopup::DislikeButtonPress() {
    Answer(QuizNovelDislikeEvent, -1, 1);
}

// The same swipe as a dislike; only the event differs.
void QuizPopup::NotPlayedYetButtonPress() {
    Answer(QuizNovelNpEvent, -1, 1);
}

void QuizPopup::Answer(const char* eventName, int direction, double grey) {
    // A press after the last card has no card to answer.
    if (!_currentStory) return;
    // Sent before the swipe, because `SendEvent()` names the story in `_currentStory` and a swipe
    // leads on to the next card.
    SendEvent(eventName);
    _currentStory->SwipeTo(direction, grey);
}

void QuizPopup::BeginDrag(double x) {
    if (_currentStory) _currentStory->BeginDrag(x);
}

void QuizPopup::DragTo(double x, double width) {
    if (_currentStory) _currentStory->DragTo(x, width);
}

void QuizPopup::EndDrag(double x, double width) {
    if (_currentStory) _currentStory->EndDrag(x, width);
}

void QuizPopup::OnDrag(QuizStory::Direction direction) {
    if (direction == QuizStory::Direction::Right) SetButtons(true, false);
    if (direction == QuizStory::Direction::Left) SetButtons(false, true);
    if (direction == QuizStory::Direction::Up) ResetButtons();
}

void QuizPopup::ResetButtons() {
    SetButtons(false, false);
}

// A lit button keeps its opacity and dims the other; with neither lit both are whole.
void QuizPopup::SetButtons(bool like, bool dislike) {
    _likeActive = like;
    _dislikeActive = dislike;
    // Each opacity depends on the other button: a lit like stays at 1 while dislike falls to 0.3.
    _likeOpacity = dislike ? kDimmedButton : 1;
    _dislikeOpacity = like ? kDimmedButton : 1;
    emit buttonsChanged();
}

void QuizPopup::ChangeVisibilityStartPopup(bool visible) {
    _introductionShown = visible;
    emit panelsChanged();
}

void QuizPopup::ChangeVisibilityQuizPopup(bool visible) {
    _quizShown = visible;
    emit panelsChanged();
}

void QuizPopup::ChangeVisibilityEndPopup(bool visible) {
    _endShown = visible;
    emit panelsChanged();
}

void QuizPopup::DestroyPopup() {
    if (!Visible()) return;
    Hide();
}

void QuizPopup::OnBalanceChanged(const BalanceChange& change) {
    // A change while hidden is not counted; `Init()` resets the bar at the next showing.
    if (Visible() && change.currency == CurrencyType::Diamonds) _diamondsBar.CountAsync(change);
}

void QuizPopup::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    if (_currentStory)
        parameters.Set(StoryNameProp, StringExtensions::ToAnalyticsName(_currentStory->ShownStory().title));
    // The count is raised before the shown event, so the first showing reports true at 1 and the
    // second false at 2.
    parameters.Set(FirstTimeShownProp, PlayerState::QuizPopupShownCount() < 2);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
