// The first-launch overlay: it welcomes a new reader, asks three questions about their taste, keeps a preparing screen
// up while the engine starts underneath, and offers the stories that match the answers. It is made before the engine,
// asks for no service until the engine is up, and outlives the scene loads. The start screen shows it on the first
// launch only; a later launch that shows it anyway has it close at once. Once closed it stays closed, and its view may
// drop everything it made.
//
// The presenter moves from screen to screen as the view's fades would end; the view fades each screen in as it
// becomes `screen`, and out as it stops being it. While `screen` is None between two screens, the one before fades out.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <memory>

#include "core/Cancellation.h"
#include "core/Tween.h"
#include "screens/onboarding/OnboardingCards.h"
#include "screens/onboarding/OnboardingStory.h"
#include "screens/onboarding/views/SoundButton.h"
#include "screens/start/StartLinks.h"

class AnimatedCoversService;
class PlayerSession;
namespace device {
class Device;
class ISound;
}  // namespace device
namespace novel {
class Engine;
}

class OnboardingUI : public QObject, public IFirstLaunchIntro {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The overlay is on screen (it fades in as this turns true) until it closes.
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(Screen screen READ CurrentScreen NOTIFY changed)
    // Taps reach the current screen once it has faded in; off while screens hand over and after an answer. A control
    // that a reader could tap carries its name only while this is on, so that a tap is never lost on one that fades.
    Q_PROPERTY(bool inputEnabled READ InputEnabled NOTIFY changed)

    // Questions: the header (question and slide indicators) and the answers fade in with `questionShown`.
    Q_PROPERTY(int questionIndex READ QuestionIndex NOTIFY changed)
    Q_PROPERTY(int questionCount READ QuestionCount CONSTANT)
    Q_PROPERTY(QString questionText READ QuestionText NOTIFY changed)
    Q_PROPERTY(bool questionShown READ QuestionShown NOTIFY changed)
    // Each {title, description, icon (a source; empty for none)}, in order.
    Q_PROPERTY(QVariantList answers READ Answers NOTIFY changed)
    // -1 until one is tapped; the others dim then.
    Q_PROPERTY(int selectedAnswer READ SelectedAnswer NOTIFY changed)

    // Preparing: each step {label, summary, done}; `summary` follows the label once the step is done.
    Q_PROPERTY(QVariantList steps READ Steps NOTIFY changed)
    Q_PROPERTY(bool stepsShown READ StepsShown NOTIFY changed)
    // The bar, 0 to 1, already moving as the rules move it.
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
    // Each {cover, title, firstTag}, top card first; the deck shuffles while `deckRunning`.
    Q_PROPERTY(QVariantList deck READ Deck NOTIFY changed)
    Q_PROPERTY(bool deckRunning READ DeckRunning NOTIFY changed)

    // Picked: each {storyId, position, topMatch, cover, title, description, tags (texts), primaryTag (an index)}.
    Q_PROPERTY(QVariantList novels READ Novels NOTIFY changed)
    // The cards fade in with it, over `kNovelsFadeSeconds`, after the rest of the screen; they take taps once they are
    // in, while the heading and see-more take them with the screen.
    Q_PROPERTY(bool novelsShown READ NovelsShown NOTIFY changed)
    Q_PROPERTY(bool novelsInputEnabled READ NovelsInputEnabled NOTIFY changed)

    // The mute button, on every screen.
    Q_PROPERTY(SoundButton* sound READ Sound CONSTANT)

public:
    enum Screen { None, Intro, Questions, Preparing, Picked };
    Q_ENUM(Screen)

    // The view's fades, which the presenter waits out.
    static constexpr double kRootFadeSeconds = 0.8;
    static constexpr double kScreenFadeSeconds = 0.4;
    static constexpr double kStepsFadeSeconds = 0.8;
    static constexpr double kNovelsFadeSeconds = 1.2;
    // The preparing screen stays at least this long.
    static constexpr double kLeastPreparingSeconds = 8;

    OnboardingUI(novel::Engine& engine, device::Device& device, PlayerSession& session,
                 const OnboardingConfiguration& configuration, const StoriesStateConfiguration& catalogue,
                 novel::Later<StoriesStateService> stories, novel::Later<AnimatedCoversService> animatedCovers,
                 novel::Later<EpisodeStarter> starter, novel::Later<novel::Navigator> navigator);
    ~OnboardingUI() override;

    void Show() override;

    bool Shown() const { return _shown; }
    Screen CurrentScreen() const { return _screen; }
    bool InputEnabled() const { return _inputEnabled; }
    int QuestionIndex() const { return _questionIndex; }
    int QuestionCount() const { return int(_configuration.questions.size()); }
    QString QuestionText() const { return _questionText; }
    bool QuestionShown() const { return _questionShown; }
    QVariantList Answers() const { return _answers; }
    int SelectedAnswer() const { return _selectedAnswer; }
    QVariantList Steps() const { return _steps; }
    bool StepsShown() const { return _stepsShown; }
    double Progress() const { return _progress; }
    QVariantList Deck() const { return _deck; }
    bool DeckRunning() const { return _deckRunning; }
    QVariantList Novels() const { return _novels; }
    bool NovelsShown() const { return _novelsShown; }
    bool NovelsInputEnabled() const { return _inputEnabled && _novelsInputEnabled; }
    SoundButton* Sound() { return &_sound; }

    Q_INVOKABLE void OnStartPressed();
    Q_INVOKABLE void SelectAnswer(int answer);
    // By its place in `novels`.
    Q_INVOKABLE void PickNovel(int index);
    Q_INVOKABLE void OnSeeMorePressed();

signals:
    void changed();
    void progressChanged();

private:
    // The quiz holds answers for this many questions.
    static constexpr int kAnswered = 3;

    void FollowEngine();
    Task<> SettleEngineAsync();
    void OnEngineReady();
    Task<> ShowIntroAsync();
    Task<> StartQuizAsync();
    Task<> ShowQuestionAsync(int question);
    Task<> AnswerAsync(int answer);
    Task<> StartPreparingAsync();
    Task<> CompleteStepsAsync();
    Task<> RunProgressAsync();
    Task<bool> MoveProgress(double to, double seconds);
    Task<> ShowPickedAsync();
    // Screens hand over after the one before has begun to fade out.
    Task<> HandOverAsync(Screen next);
    void PreloadCovers();
    void Close();
    void SetInput(bool enabled);
    void SetProgress(double progress);
    void PlayMusic();

    novel::Engine& _engine;
    device::Device& _device;
    PlayerSession& _session;
    const OnboardingConfiguration _configuration;
    const StoriesStateConfiguration& _catalogue;
    novel::Later<StoriesStateService> _stories;
    novel::Later<AnimatedCoversService> _animatedCovers;
    OnboardingCards _cards;
    OnboardingStory _story;
    CancellationSource _run;
    Tween _progressTween;
    CompletionSource<> _engineReadyNow;
    std::unique_ptr<device::ISound> _music;
    SoundButton _sound{_device, _engine};

    bool _shown = false;
    bool _closed = false;
    Screen _screen = None;
    bool _inputEnabled = false;
    int _questionIndex = 0;
    QList<int> _chosen = QList<int>(kAnswered, 0);
    QString _questionText;
    bool _questionShown = false;
    QVariantList _answers;
    int _selectedAnswer = -1;
    QVariantList _steps;
    bool _stepsShown = false;
    double _progress = 0;
    // What the engine reports of its start, 0 to 1.
    double _realProgress = 0;
    bool _engineReady = false;
    // Until the engine is ready, the bar follows its report upward.
    bool _creeping = false;
    bool _coversWanted = false;
    QVariantList _deck;
    bool _deckRunning = false;
    QList<int> _resolvedNovelIds;
    QVariantList _novels;
    bool _novelsShown = false;
    bool _novelsInputEnabled = false;
};
