/*
 * Builds the sections, passes the menu's start and visibility on to them, and moves the content
 * between its shown and lowered places. Slide() animates from wherever the content stands, while
 * Place() stops a running slide and jumps; both set the shown state first, so the buttons change
 * before the content arrives. A section that wants the game in view raises GameWanted, which
 * starts the same slide as the hide button.
 */
#include "screens/debug/cheat/CheatMenuUI.h"

#include "core/DataFolder.h"
#include "device/Clipboard.h"
#include "novel/Engine.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/Navigator.h"
#include "services/abtests/AbTestsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/debug/SlackLogsUploader.h"
#include "services/leagues/LeaderboardsService.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/insights/ZodiacInsightsService.h"
#include "services/progress/profile/PlayerProfileService.h"

CheatMenuUI::CheatMenuUI(novel::Engine& engine)
    : ManagedUI({.layer = novel::UILayer::Overlay, .role = novel::StoryRole::Independent}), _engine(engine) {
    // The sections, in the menu's order: A/B tests, log upload, notifications, timers, insights, local saves,
    // snapshot, recommendations, managed UIs, leaderboard commands, other tools, screen tests.
    _abTests = &Add<CheatAbTests>();
    _logUpload = &Add<CheatLogUpload>();
    _notifications = &Add<CheatNotifications>();
    _timers = &Add<CheatTimers>();
    _insights = &Add<CheatInsights>();
    _localSaves = &Add<CheatLocalSaves>();
    _snapshot = &Add<CheatSnapshot>();
    _recommendations = &Add<CheatRecommendations>();
    _managedUIs = &Add<CheatManagedUIs>();
    _leaderboards = &Add<CheatLeaderboards>();
    _otherTools = &Add<CheatOtherTools>();
    _screenTests = &Add<CheatScreenTests>();
}

CheatMenuUI::~CheatMenuUI() = default;

template <class T>
T& CheatMenuUI::Add() {
    auto section = _engine.Construct<T>();
    // Taken before the pointer is moved into the list. The section itself stays at its address
    // when the vector grows, so the reference, and the members set from it, hold as long as the
    // menu keeps the section.
    T& added = *section;
    connect(&added, &CheatSection::GameWanted, this, &CheatMenuUI::OnHideButtonCLicked);
    _sections.push_back(std::move(section));
    return added;
}

void CheatMenuUI::Start() {
    // The sections exist from the constructor on, but are initialised only once the engine is
    // ready, in the order they were added.
    _engine.WhenInitialized(this, [this] {
        for (const auto& section : _sections) section->Initialize();
    });
}

void CheatMenuUI::SetHideOffset(double offset) {
    _hideOffset = std::max(offset, 0.0);
    // Content at rest out of sight follows the new offset at once, from 600 to 700 for example;
    // shown content stays at 0.
    if (!_contentShown && !_slide.IsPlaying()) SetLowered(_hideOffset);
    emit placeChanged();
}

void CheatMenuUI::HandleVisibilityChanged(bool visible) {
    if (visible) Place(true);
    for (const auto& section : _sections) section->HandleMenuVisibilityChanged(visible);
}

Task<> CheatMenuUI::Slide(bool shown) {
    SetContentShown(shown);
    // Starting from the current place lets a press halfway, say at 300 of 600, turn the content
    // round without a jump.
    co_await _slide.Play({.from = _lowered,
                          .to = shown ? 0 : _hideOffset,
                          .seconds = kSlideSeconds,
                          .ease = shown ? kShowEase : kHideEase,
                          .apply = [this](double lowered) { SetLowered(lowered); }});
}

void CheatMenuUI::Place(bool shown) {
    _slide.Stop();
    SetContentShown(shown);
    SetLowered(shown ? 0 : _hideOffset);
}

void CheatMenuUI::SetLowered(double lowered) {
    // The exchange stores the new value and returns the old one, so setting the same place twice
    // raises no second signal.
    if (std::exchange(_lowered, lowered) != lowered) emit placeChanged();
}

void CheatMenuUI::SetContentShown(bool shown) {
    if (std::exchange(_contentShown, shown) != shown) emit contentShownChanged();
}
