/*
 * Runs the quiz as a chain of coroutines, from the intro through the questions and the preparing
 * screen to the picked stories. Taps enter the chain through handlers that first check the current
 * screen and whether input is on. The engine's start comes in beside the chain: it moves the
 * progress bar, lets the preparing screen end and allows covers to be preloaded. Close ends it all
 * by cancelling the shared token, stopping the bar and dropping the engine's signals.
 */
#include "screens/onboarding/OnboardingUI.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/audio/AudioManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CommonEventsData.h"
#include "services/catalogue/AnimatedCoversService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerSession.h"

using namespace CommonEventsData;

namespace {

constexpr auto kMusic = "Audio/Onboarding";
// Real time, so that a frozen game cannot hold a screen half handed over.
constexpr double kHandOverSeconds = 0.2;
constexpr double kAnswerHoldSeconds = 0.5;
constexpr double kStepSeconds = 2.5;
// What the engine's services are given to settle before the quiz counts on them.
constexpr double kEngineSettleSeconds = 2;
// The bar covers this share by itself before the engine's report has a say.
constexpr double kPrefilledProgress = 0.3;
constexpr double kPrefillSeconds = 2;
constexpr double kCatchUpSeconds = 1;
constexpr double kFinishSeconds = 0.4;

void Send(const QString& event, const EventParameters& parameters = {}) {
    AnalyticsManager::Instance().SendEvent(event, parameters);
}

// "q1" to "q3"; a question beyond has its index.
QString QuestionNumberId(int question) {
    constexpr int named = 3;
    return question < named ? Format("q{0}", question + 1) : QString::number(question);
}

QString JoinedIds(const QList<int>& ids) {
    QStringList texts;
    for (const int id : ids) texts.append(QString::number(id));
    return texts.join(',');
}

}  // namespace

// The cards keep a reference to the configuration, so they are given the member copy, which is
// declared before them, and not the parameter. `stories` is copied into its first holder and moved
// only into the last; members are initialised in the order of their declaration.
OnboardingUI::OnboardingUI(novel::Engine& engine, device::Device& device, PlayerSession& session,
                           const OnboardingConfiguration& configuration, const StoriesStateConfiguration& catalogue,
                           novel::Later<StoriesStateService> stories,
                           novel::Later<AnimatedCoversService> animatedCovers, novel::Later<EpisodeStarter> starter,
                           novel::Later<novel::Navigator> navigator)
    : _engine(engine),
      _device(device),
      _session(session),
      _configuration(configuration),
      _catalogue(catalogue),
      _stories(stories),
      _animatedCovers(std::move(animatedCovers)),
      _cards(_configuration, catalogue, device.content, device.terms),
      _story(session, std::move(stories), std::move(starter), std::move(navigator)) {}

// Defined here because the header only declares device::ISound, and destroying its unique_ptr
// needs the full type.
OnboardingUI::~OnboardingUI() = default;

void OnboardingUI::Show() {
    if (_shown || _closed) return;
    // A count of 1 goes on, 2 closes at once. Closing also tells the session that the onboarding
    // is over, though nothing was shown.
    if (_device.preferences.GetInt(Constants::LaunchesCount) > 1) {
        Close();
        return;
    }
    FollowEngine();
    _shown = true;
    emit changed();
    PlayMusic();
    ShowIntroAsync();
    Send(FirstOnbShownEvent);
}

// An engine that is already up counts as ready at once, without the settling wait.
void OnboardingUI::FollowEngine() {
    if (_engine.Initialized()) {
        OnEngineReady();
        return;
    }
    connect(&_engine, &novel::Engine::OnInitializationProgress, this, [this](double progress) {
        _realProgress = std::clamp(progress, 0.0, 1.0);
        // Each report is recorded, but it moves the bar only while creeping and only upward: at
        // 0.45, a report of 0.4 changes nothing and 0.5 moves it.
        if (_creeping && _realProgress > _progress) SetProgress(_realProgress);
    });
    connect(&_engine, &novel::Engine::OnInitializationFinished, this, &OnboardingUI::SettleEngineAsync,
            Qt::SingleShotConnection);
}

Task<> OnboardingUI::SettleEngineAsync() {
    co_await Delay(kEngineSettleSeconds, _run.Token());
    OnEngineReady();
}

void OnboardingUI::OnEngineReady() {
    _engineReady = true;
    _realProgress = 1;
    // Releases RunProgressAsync if it is already waiting; if it comes to wait later, it finds the
    // task completed.
    _engineReadyNow.SetResult();
    // Preloading needs both the services and the matched stories. Whichever comes second starts
    // it; AnswerAsync makes the matching check from its side.
    if (_coversWanted) PreloadCovers();
}

Task<> OnboardingUI::ShowIntroAsync() {
    const CancellationToken run = _run.Token();
    co_await Delay(kRootFadeSeconds, run);
    _screen = Intro;
    emit changed();
    co_await Delay(kScreenFadeSeconds, run);
    SetInput(true);
}

void OnboardingUI::OnStartPressed() {
    if (_screen != Intro || !_inputEnabled) return;
    // Input goes off before the first wait in there, so a second press fails the check above.
    StartQuizAsync();
    Send(FirstOnbStartEvent);
}

Task<> OnboardingUI::StartQuizAsync() {
    SetInput(false);
    _questionIndex = 0;
    _questionShown = false;
    co_await HandOverAsync(Questions);
    // With the 0.2 s inside the hand-over this makes 0.4 s, the whole fade of the intro, before
    // the first question appears.
    co_await DelayReal(kHandOverSeconds, _run.Token());
    co_await ShowQuestionAsync(0);
}

Task<> OnboardingUI::ShowQuestionAsync(int question) {
    const OnboardingQuestion& shown = _configuration.questions[question];
    _questionIndex = question;
    _questionText = _device.terms.Translate(shown.questionTextAlias);
    _answers = _cards.Answers(question);
    _selectedAnswer = -1;
    _questionShown = true;
    emit changed();
    Send(QuizShownEvent, {{QuestionNumberIdProp, QuestionNumberId(question)},
                          {QuestionIdProp, shown.questionAnalyticsAlias},
                          {QVariantProp, _configuration.QuizVariantAlias}});
    co_await Delay(kScreenFadeSeconds, _run.Token());
    SetInput(true);
}

void OnboardingUI::SelectAnswer(int answer) {
    if (_screen != Questions || !_inputEnabled || answer < 0 || answer >= _answers.size()) return;
    AnswerAsync(answer);
}

Task<> OnboardingUI::AnswerAsync(int answer) {
    const int question = _questionIndex;
    const OnboardingQuestion& asked = _configuration.questions[question];
    // Answers to questions past the third are reported but not kept, since the matching table has
    // three levels.
    if (question < kAnswered) _chosen[question] = answer;
    _selectedAnswer = answer;
    // The signal sent from here also brings the new selectedAnswer to the view.
    SetInput(false);
    // The position is counted from 1: the answer at index 0 is sent as 1.
    Send(QuizAnswerSelectedEvent, {{QuestionNumberIdProp, QuestionNumberId(question)},
                                   {QuestionIdProp, asked.questionAnalyticsAlias},
                                   {ConfirmeAnswerTextProp, asked.answerVariants[answer].answerTextAlias},
                                   {AnswerPositionProp, answer + 1},
                                   {QVariantProp, _configuration.QuizVariantAlias}});

    const CancellationToken run = _run.Token();
    co_await Delay(kAnswerHoldSeconds, run);
    _questionShown = false;
    emit changed();
    co_await Delay(kScreenFadeSeconds, run);
    // With three questions, 0 and 1 lead to the next one and 2 goes on to the matching.
    if (question + 1 < QuestionCount()) {
        co_await ShowQuestionAsync(question + 1);
        co_return;
    }
    _resolvedNovelIds = _configuration.MatchNovels(_chosen);
    _coversWanted = true;
    if (_engineReady) PreloadCovers();
    co_await HandOverAsync(Preparing);
    co_await DelayReal(kHandOverSeconds, run);
    co_await StartPreparingAsync();
}

void OnboardingUI::PreloadCovers() {
    for (const int id : std::as_const(_resolvedNovelIds)) {
        const Story story = _catalogue.FindStory(id);
        // An id that the catalogue lacks comes back as a story with another id, and is skipped.
        if (story.id != id) continue;
        // Neither request is awaited, so the quiz moves on while the covers load.
        _stories->GetCoverAsync(story.loadingCoverAlias);
        _animatedCovers->GetCoverTemplateAsync(story.loadingCoverAlias);
    }
}

Task<> OnboardingUI::StartPreparingAsync() {
    _deck = _cards.Deck();
    _deckRunning = true;
    _steps = _cards.Steps();
    _stepsShown = true;
    SetProgress(0);
    emit changed();
    // The steps run beside the bar, and only the bar decides when the screen ends. Three steps of
    // 2.5 s are done at 7.5 s, within the least stay of 8 s; more or longer steps would not fit.
    CompleteStepsAsync();
    Send(PersonOnbShownEvent);
    co_await RunProgressAsync();
    co_await ShowPickedAsync();
}

Task<> OnboardingUI::CompleteStepsAsync() {
    for (int step = 0; step < _steps.size(); ++step) {
        co_await Delay(kStepSeconds, _run.Token());
        // The list holds variants, so the map is copied out, changed and put back.
        QVariantMap done = _steps[step].toMap();
        // A step shows the answer to the question of the same index; a step past the kept answers
        // passes -1 and gets an empty summary.
        done["summary"] = _cards.ShortLabel(step, _chosen.value(step, -1));
        done["done"] = true;
        _steps[step] = done;
        emit changed();
    }
}

Task<> OnboardingUI::RunProgressAsync() {
    const double start = Clock::Current().GameTime();
    // What is left of the least stay, in game time; negative once it has passed.
    const auto rest = [start] { return kLeastPreparingSeconds - (Clock::Current().GameTime() - start); };
    if (_engineReady) {
        // With nothing elapsed yet, the bar fills evenly over the full 8 s.
        co_await MoveProgress(1, std::max(kFinishSeconds, rest()));
        co_return;
    }
    co_await MoveProgress(kPrefilledProgress, kPrefillSeconds);
    // The engine may have become ready during the prefill; the bar then goes straight to the
    // finish.
    if (!_engineReady) {
        // A report of 0.5 takes the bar from 0.3 to 0.5; one of 0.1 leaves it at 0.3.
        co_await MoveProgress(std::max(kPrefilledProgress, _realProgress), kCatchUpSeconds);
        _creeping = true;
        // Reports that came during the catch-up were only recorded, so the latest is shown now.
        if (_realProgress > _progress) SetProgress(_realProgress);
        co_await WithCancellation(_engineReadyNow.GetTask(), _run.Token());
        // Off before the last stretch, so that a late report cannot move the bar against the
        // tween.
        _creeping = false;
    }
    co_await MoveProgress(1, kFinishSeconds);
    // If the engine is ready at 5 s, the bar is full at 5.4 s and the screen waits another 2.6 s.
    if (rest() > 0) co_await Delay(rest(), _run.Token());
}

Task<bool> OnboardingUI::MoveProgress(double to, double seconds) {
    const auto show = [this](double value) { SetProgress(value); };
    return _progressTween.Play({.from = _progress, .to = to, .seconds = seconds, .ease = Ease::Linear, .apply = show});
}

Task<> OnboardingUI::ShowPickedAsync() {
    _deckRunning = false;
    emit changed();
    const CancellationToken run = _run.Token();
    co_await HandOverAsync(Picked);
    co_await DelayReal(kHandOverSeconds, run);
    Send(RecommendationsShownEvent, {{RecommendedStoryIdsProp, JoinedIds(_resolvedNovelIds)}});
    _novels = _cards.Novels(_resolvedNovelIds);
    _novelsShown = true;
    emit changed();
    // The screen began to fade in at the hand-over, and takes taps once it is in; the cards, once they are.
    co_await Delay(kScreenFadeSeconds - kHandOverSeconds, run);
    SetInput(true);
    // Counted from when the cards appear, the screen takes taps at 0.2 s and the cards 1 s later,
    // at 1.2 s.
    co_await Delay(kNovelsFadeSeconds - (kScreenFadeSeconds - kHandOverSeconds), run);
    _novelsInputEnabled = true;
    emit changed();
}

void OnboardingUI::PickNovel(int index) {
    if (_screen != Picked || !NovelsInputEnabled() || index < 0 || index >= _novels.size()) return;
    const QVariantMap card = _novels[index].toMap();
    const int storyId = card["storyId"].toInt();
    QStringList tags;
    // "Genres/Mystery" is sent as "Mystery"; a term without a slash gives an empty text.
    for (const QString& term : _configuration.GetTropeTags(storyId)) tags.append(term.section('/', 1, 1));
    // The position is the one among the recommended ids: if the catalogue lacks the first id, the
    // first card shown is sent as 2.
    Send(QuizStorySelectedEvent, {{StoryIdProp, storyId},
                                  {CardPositionProp, card["position"].toInt() + 1},
                                  {IsTopMatchProp, card["topMatch"].toBool() ? "true" : "false"},
                                  {StoryTagsProp, tags.join(',')}});
    _story.SetStory(storyId);
    // The launch does not wait on the token cancelled here, so it can follow the closing.
    Close();
    _story.LoadStory();
}

void OnboardingUI::OnSeeMorePressed() {
    if (_screen != Picked || !_inputEnabled) return;
    Send(QuizHomeSelectedEvent, {{RecommendedStoryIdsProp, JoinedIds(_resolvedNovelIds)}});
    Close();
}

Task<> OnboardingUI::HandOverAsync(Screen next) {
    // While the screen is None every tap handler refuses, as each asks for its own screen.
    _screen = None;
    emit changed();
    co_await DelayReal(kHandOverSeconds, _run.Token());
    _screen = next;
    emit changed();
}

void OnboardingUI::Close() {
    // Never set back, which is what makes later calls of Show do nothing.
    _closed = true;
    _run.Cancel();
    _progressTween.Stop();
    // Without this, an engine that finishes later would still start the settling wait on a closed
    // overlay.
    disconnect(&_engine, nullptr, this, nullptr);
    _music.reset();
    _shown = false;
    _inputEnabled = false;
    _deckRunning = false;
    emit changed();
    _session.SetOnboardingClosed(true);
}

void OnboardingUI::SetInput(bool enabled) {
    _inputEnabled = enabled;
    emit changed();
}

void OnboardingUI::SetProgress(double progress) {
    _progress = progress;
    emit progressChanged();
}

void OnboardingUI::PlayMusic() {
    const QString file = _device.content.Find(kMusic, novel::AudioManager::kEndings);
    // One sound is kept for the whole quiz; if no file is found, the quiz runs without music.
    if (!_music && !file.isEmpty()) _music = _device.audio.Play(file, 1, true);
}
