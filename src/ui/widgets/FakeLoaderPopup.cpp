/*
 * Fills the bar by the game clock: a task started on showing computes a fraction once a frame, and
 * text and slider are both set from it before one signal goes out. Hiding cancels that task first.
 */
#include "ui/widgets/FakeLoaderPopup.h"

#include "core/Clock.h"

FakeLoaderPopup::FakeLoaderPopup()
    : ManagedUI({.layer = novel::UILayer::Loading, .role = novel::StoryRole::Independent, .modal = true}) {}

void FakeLoaderPopup::Show(double duration) {
    ManagedUI::Show();
    RunProgress(duration, _progress.Renew());
}

void FakeLoaderPopup::Hide() {
    _progress.Cancel();
    ManagedUI::Hide();
}

// Steps once a frame; the last value shown is at most a full bar.
Task<> FakeLoaderPopup::RunProgress(double duration, CancellationToken token) {
    const double start = Clock::Current().GameTime();
    for (double elapsed = 0; elapsed <= duration; elapsed = Clock::Current().GameTime() - start) {
        // A duration of 0 still enters the loop, with 0 elapsed, and shows a full bar instead of
        // dividing 0 by 0.
        SetProgress(duration > 0 ? elapsed / duration : 1);
        co_await NextFrame(token);
    }
}

void FakeLoaderPopup::SetProgress(double fraction) {
    _progressValue.SetProgresValua(fraction);
    _slider = fraction;
    emit progressChanged();
}
