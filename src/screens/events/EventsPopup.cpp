/*
 * Works through a queue of events, one popup at a time. CanBeShown fills the queue at the start,
 * and ShowEvent replaces it with a single event. ShowNextEvent takes the front event, gets its
 * template, raises the serial and signals the view, which answers with OnInstanceCreated or
 * OnTemplateFailed. A failure moves on to the next event, as does a close in the start sequence;
 * otherwise a close hides the popup and releases the template's resource.
 */
#include "screens/events/EventsPopup.h"

#include "core/Log.h"
#include "device/Preferences.h"
#include "screens/events/EventAnalytics.h"
#include "services/foundation/Constants.h"

EventsPopup::EventsPopup(EventsService& events, device::Preferences& preferences)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _events(events),
      _preferences(preferences) {}

bool EventsPopup::CanBeShown() {
    if (_preferences.GetInt(Constants::LaunchesCount) < 2) return false;
    _pendingEvents.clear();
    for (const EventDefinition& event : _events.GetStartPopupEvents()) {
        // With `timesToShow` at 3, an event shown twice is queued and one shown three times is
        // not.
        if (_events.GetShownCount(event.popupPrefabAlias) < _events.Configuration().timesToShow) Enqueue(event);
    }
    if (_pendingEvents.empty()) return false;
    _isStartFlow = true;
    ShowNextEvent(true);
    // Every template may have been refused on the spot; the queue must not then wait for a popup that never shows.
    return _currentEvent.has_value();
}

void EventsPopup::ShowEvent(const QString& popupPrefabAlias) {
    const std::optional<EventDefinition> event = _events.FindByAlias(popupPrefabAlias);
    if (!event) return;
    _isStartFlow = false;
    // Whatever was still queued is dropped, so closing this popup does not lead on to other
    // events.
    _pendingEvents = {*event};
    Show();
    ShowNextEvent(true);
}

Task<> EventsPopup::ShowNextEvent(bool hideIfEmpty) {
    // The former template goes first, so the view removes its instance before the next one loads
    // or the popup hides.
    DestroyInstance();
    if (_pendingEvents.empty()) {
        _currentEvent.reset();
        if (hideIfEmpty) Hide();
        co_return;
    }
    _currentEvent = _pendingEvents.front();
    _pendingEvents.pop_front();
    // A copy, since the current event may be reset or replaced during the wait below.
    const QString alias = _currentEvent->popupPrefabAlias;
    std::optional<EventTemplate> loaded = _events.GetPrefab(alias);
    // A template that is at hand is used without a wait, so the loading indicator does not
    // flicker.
    if (!loaded) {
        _loading = true;
        emit changed();
        loaded = co_await _events.GetPrefabAsync(alias);
        _loading = false;
        emit changed();
    }
    // Closed or replaced meanwhile.
    if (!_currentEvent || _currentEvent->popupPrefabAlias != alias) co_return;
    if (!loaded) {
        OnTemplateFailed("it cannot be loaded");
        co_return;
    }
    _template = std::move(loaded);
    // Raised before the signal, because the host compares it with the serial that it made last.
    ++_serial;
    emit templateChanged();
}

// A popup counts as shown once it is made, not once it is closed.
void EventsPopup::OnInstanceCreated() {
    if (!_currentEvent) return;
    _instanceShown = true;
    emit changed();
    _events.IncrementShownCount(_currentEvent->popupPrefabAlias);
    SendEvent(CommonEventsData::EventPopupShownEvent);
}

void EventsPopup::OnTemplateFailed(const QString& why) {
    if (!_currentEvent) return;
    Log::Warning(QString("The popup of the event %1 is skipped: %2").arg(_currentEvent->eventName, why));
    ShowNextEvent(true);
}

void EventsPopup::ClosePressed() {
    // Without an instance there is nothing to close, so a press between two popups cannot skip an
    // event.
    if (!_instanceShown) return;
    SendEvent(CommonEventsData::EventPopupCloseEvent);
    if (_isStartFlow) {
        ShowNextEvent(true);
        return;
    }
    // Taken before the reset, since the release needs it. The empty current event is also how
    // HideAndRelease later knows that nothing was opened during the hide.
    const QString alias = _currentEvent ? _currentEvent->popupPrefabAlias : QString();
    _currentEvent.reset();
    _pendingEvents.clear();
    HideAndRelease(alias);
}

Task<> EventsPopup::HideAndRelease(QString alias) {
    co_await ChangeVisibilityAsync(false);
    // Opened again meanwhile.
    if (_currentEvent) co_return;
    DestroyInstance();
    if (!alias.isEmpty()) _events.ReleaseResource(alias);
}

void EventsPopup::DestroyInstance() {
    // With nothing to drop, no signal is sent and the view is not disturbed.
    if (!_template && !_instanceShown) return;
    _template.reset();
    _instanceShown = false;
    emit changed();
    // The template is empty by now, so the host removes its instance and makes none.
    emit templateChanged();
}

void EventsPopup::SendEvent(const char* name) const {
    if (_currentEvent) SendEventAnalytics(name, *_currentEvent);
}
