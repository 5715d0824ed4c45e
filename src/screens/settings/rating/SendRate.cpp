#include "screens/settings/rating/SendRate.h"

#include "device/Preferences.h"
#include "novel/script/ScriptPlayer.h"
#include "screens/settings/mail/LoadUrl.h"
#include "services/analytics/AnalyticsManager.h"

using namespace CommonEventsData;

namespace {

// The episode that the rating is about, as a key that nothing in the game writes.
constexpr auto kEpisodeKey = "book1";

}  // namespace

// It cannot be pressed until it is fully shown: closed sooner, it would play the story on before the story had reached
// the stop behind it, and nothing would lift that stop.
SendRate::SendRate(LoadUrl& load, novel::ScriptPlayer& player, device::Preferences& preferences)
    : ManagedUI({.layer = novel::UILayer::Popup,
                 .role = novel::StoryRole::HiddenOnLoad,
                 .modal = true,
                 .inputOnceShown = true}),
      _load(load),
      _player(player),
      _preferences(preferences) {}

void SendRate::SetStarValue(int stars) {
    stars = std::clamp(stars, 0, kMaxStars);
    if (stars == _starValue || _whySoLow) return;
    _starValue = stars;
    emit changed();
}

void SendRate::SendMaxRate() {
    if (!Answerable() || _starValue < 1 || _whySoLow) return;
    if (_starValue >= kStoreRating) {
        _load.OpenStorePage();
        OnCloseButtonClick();
    } else {
        _whySoLow = true;
        emit changed();
    }
    SendEvent(RateusPopupRatedEvent);
}

void SendRate::Skip() {
    if (!Answerable()) return;
    SendEvent(RateusPopupSkippedEvent);
    OnCloseButtonClick();
}

void SendRate::WriteToSupport() {
    if (!Answerable()) return;
    _load.MailSupport();
    OnCloseButtonClick();
}

void SendRate::OnCloseButtonClick() {
    if (!Answerable()) return;
    _player.Continue();
    Hide();
}

void SendRate::SendEvent(const QString& eventName) {
    const QString name = eventName.trimmed();
    if (name == RateusPopupSkippedEvent && _isAppWasRated) return;
    EventParameters parameters;
    if (name == RateusPopupShownEvent || name == RateusPopupSkippedEvent || name == RateusPopupRatedEvent) {
        const auto& script = _player.Playlist();
        parameters.Set(StoryNameProp, script ? script->Name() : QString());
        parameters.Set(EpisodeNameProp, QString::number(_preferences.GetInt(kEpisodeKey)));
    }
    if (name == RateusPopupRatedEvent) {
        _isAppWasRated = true;
        parameters.Set(RatingProp, QString::number(_starValue));
    }
    AnalyticsManager::Instance().SendEvent(name, parameters);
}

void SendRate::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    // Each asking starts at the stars.
    _starValue = 0;
    _whySoLow = false;
    emit changed();
    SendEvent(RateusPopupShownEvent);
}
