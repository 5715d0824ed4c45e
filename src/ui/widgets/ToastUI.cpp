/*
 * Runs each toast as one task on real time: fade in, wait, fade out, hide. All its steps share one
 * token, renewed for every message, so that a run belongs to one message only.
 */
#include "ui/widgets/ToastUI.h"

#include "core/Clock.h"
#include "device/Device.h"
#include "novel/uis/UIManager.h"

namespace {
constexpr double kFadeSeconds = 0.3;
}

ToastUI::ToastUI()
    : ManagedUI({.layer = novel::UILayer::Overlay, .role = novel::StoryRole::Independent, .fadeTime = 0}) {}

void ToastUI::ShowLocalized(const QString& term) {
    const QString text = device::Current().terms.Translate(term);
    if (auto* toast = novel::FindUI<ToastUI>()) toast->Show(text.isEmpty() ? term : text);
}

void ToastUI::Show(const QString& text, double seconds) {
    _message = text;
    RunAsync(seconds, _run.Renew());
    Show();
}

Task<> ToastUI::RunAsync(double seconds, CancellationToken run) {
    co_await FadeAsync(true, run);
    co_await DelayReal(seconds, run);
    co_await FadeAsync(false, run);
    Hide();
}

Task<> ToastUI::FadeAsync(bool in, CancellationToken run) {
    const double start = Clock::Current().RealTime();
    while (true) {
        // Capped so that the test for 1 below is sure to end the fade: 0.15 seconds give 0.5, and
        // 0.4 seconds give 1 rather than 1.33.
        const double done = std::min(1.0, (Clock::Current().RealTime() - start) / kFadeSeconds);
        _alpha = in ? done : 1 - done;
        emit changed();
        if (done == 1) co_return;
        co_await NextFrame(run);
    }
}
