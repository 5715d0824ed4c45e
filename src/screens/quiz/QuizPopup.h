// The story quiz: every story of the catalogue dealt as a card to swipe, right for one the player likes, left for one
// they do not, or a button for one not read yet. After the last card a closing panel thanks the player, pays the
// diamonds and asks for a rating of the app. It is a start popup that never asks to be shown: a story's script
// shows it by name.
//
// Callers may rely on this: every showing deals the catalogue once, in a fresh stack; an answer while no card is on
// top does nothing; a showing pays its diamonds once, however often the last card is passed. While the popup is on
// the screen, any change of the diamonds slides the diamonds bar in to count it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/currency/SlidingCurrencyBar.h"
#include "screens/quiz/QuizStory.h"
#include "screens/shared/StartPopups.h"
#include "ui/widgets/LoadPlatformSpecificUrl.h"

class ICustomSaves;
struct RateUsConfiguration;
struct StoriesStateConfiguration;
namespace device {
class Terms;
}

class QuizPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // The three panels, each interactive exactly while shown.
    Q_PROPERTY(bool introductionShown MEMBER _introductionShown NOTIFY panelsChanged)
    Q_PROPERTY(bool quizShown MEMBER _quizShown NOTIFY panelsChanged)
    Q_PROPERTY(bool endShown MEMBER _endShown NOTIFY panelsChanged)
    // Every card of the pool, dealt or not.
    Q_PROPERTY(QList<QuizStory*> cards READ Cards NOTIFY cardsChanged)
    // The card on top of the stack, which the buttons and a drag answer; null after the last.
    Q_PROPERTY(QString stepText READ StepText NOTIFY stepChanged)
    // The share of the stories dealt so far, from 0 to 1, as the step text counts them.
    Q_PROPERTY(double progress READ Progress NOTIFY stepChanged)
    // A drag heading for an answer lights that answer's button and dims the other.
    Q_PROPERTY(bool likeActive MEMBER _likeActive NOTIFY buttonsChanged)
    Q_PROPERTY(bool dislikeActive MEMBER _dislikeActive NOTIFY buttonsChanged)
    Q_PROPERTY(double likeOpacity MEMBER _likeOpacity NOTIFY buttonsChanged)
    Q_PROPERTY(double dislikeOpacity MEMBER _dislikeOpacity NOTIFY buttonsChanged)
    Q_PROPERTY(SlidingCurrencyBar* diamondsBar READ DiamondsBar CONSTANT)
    Q_PROPERTY(int rewardDiamonds READ RewardDiamonds CONSTANT)
public:
    static constexpr int kRewardDiamonds = 50;
    static constexpr double kDiamondsBarSlide = 0.5;
    static constexpr double kDimmedButton = 0.3;

    QuizPopup(const StoriesStateConfiguration& catalogue, NovelCoversService& covers, Wallet& wallet,
              ICustomSaves& saves, const RateUsConfiguration& rating, device::Terms& terms);

    // When the quiz should be offered is not settled: never, for now.
    bool CanBeShown() override { return false; }

    // The introduction, the diamonds as they are, and a fresh stack of every story with the last on top.
    void Init();
    // Shows it, or deals again when it is on the screen already.
    void TestInit();
    // The next card comes on top; after the last, the closing panel.
    void PopStory();

    Q_INVOKABLE void LikeButtonPress();
    Q_INVOKABLE void DislikeButtonPress();
    Q_INVOKABLE void NotPlayedYetButtonPress();
    // The pointer over the deck, in layout units across a screen `width` wide; the card on top follows it.
    Q_INVOKABLE void BeginDrag(double x);
    Q_INVOKABLE void DragTo(double x, double width);
    Q_INVOKABLE void EndDrag(double x, double width);

    Q_INVOKABLE void ChangeVisibilityStartPopup(bool visible);
    Q_INVOKABLE void ChangeVisibilityQuizPopup(bool visible);
    Q_INVOKABLE void ChangeVisibilityEndPopup(bool visible);
    // The closing panel's rating button: the app's page on the store.
    Q_INVOKABLE void OpenStorePage() const { _storePage.LoadURL(); }
    // The close buttons and the back key: the popup goes, and its cards with it.
    Q_INVOKABLE void DestroyPopup();

    // With the story of the card on top, which is the one answered while an answer is sent.
    void SendEvent(const QString& eventName) const;

    QList<QuizStory*> Cards() const { return _pool; }
    QuizStory* CurrentStory() const { return _currentStory; }
    QString StepText() const;
    double Progress() const { return _allStoriesCount > 0 ? double(Step()) / _allStoriesCount : 0; }
    int RewardDiamonds() const { return kRewardDiamonds; }

signals:
    void panelsChanged();
    void cardsChanged();
    void stepChanged();
    void buttonsChanged();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    SlidingCurrencyBar* DiamondsBar() { return &_diamondsBar; }

    // The number of the card on top, from 1; the total after the last.
    int Step() const { return _allStoriesCount - int(_pooledStories.size()); }
    QuizStory& TakeCard();
    void Answer(const char* eventName, int direction, double grey);
    void OnDrag(QuizStory::Direction direction);
    void ResetButtons();
    void SetButtons(bool like, bool dislike);
    void Pay();
    void OnBalanceChanged(const BalanceChange& change);

    const StoriesStateConfiguration& _catalogue;
    NovelCoversService& _covers;
    Wallet& _wallet;
    ICustomSaves& _saves;
    const device::Terms& _terms;
    LoadPlatformSpecificUrl _storePage;
    SlidingCurrencyBar _diamondsBar;
    QList<QuizStory*> _pool;
    // The cards still to answer, the top one last.
    QList<QuizStory*> _pooledStories;
    QuizStory* _currentStory = nullptr;
    int _allStoriesCount = 0;
    bool _paid = false;
    bool _introductionShown = false;
    bool _quizShown = false;
    bool _endShown = false;
    bool _likeActive = false;
    bool _dislikeActive = false;
    double _likeOpacity = 1;
    double _dislikeOpacity = 1;
};
