// The popups of the live events, one after another: at the start of a run those still to be shown as often as the
// configuration says, and one at a time from the reward menu's banners. The view's `EventTemplateHost` makes each
// popup from its template and reports back; a template that cannot be made is logged and skipped, so that no popup
// shows without its frame and close button, and the start sequence goes on.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <deque>

#include "novel/uis/ManagedUI.h"
#include "screens/shared/StartPopups.h"
#include "services/progress/events/EventsService.h"

namespace device {
class Preferences;
}

class EventsPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // Shown while a template loads that was not preloaded.
    Q_PROPERTY(bool loadingIndicator MEMBER _loading NOTIFY changed)
    // Once the current event's popup is made: its frame and close button show only then.
    Q_PROPERTY(bool instanceShown MEMBER _instanceShown NOTIFY changed)
public:
    EventsPopup(EventsService& events, device::Preferences& preferences);

    // At most once a run, from the start-popup queue: never at the first launch.
    bool CanBeShown() override;
    // Outside the start sequence, whether the event is enabled or not.
    void ShowEvent(const QString& popupPrefabAlias);
    Q_INVOKABLE void ClosePressed();

    // The template to make now; none while there is nothing to show. `Serial` grows with each popup to make, so
    // that the same template shown twice is made twice.
    const std::optional<EventTemplate>& CurrentTemplate() const { return _template; }
    int Serial() const { return _serial; }
    // The view's answers about the current template.
    void OnInstanceCreated();
    void OnTemplateFailed(const QString& why);

signals:
    void changed();
    void templateChanged();

private:
    void Enqueue(const EventDefinition& event) { _pendingEvents.push_back(event); }
    Task<> ShowNextEvent(bool hideIfEmpty);
    void DestroyInstance();
    // The instance stays until the hide has finished; then it goes, and so does its template.
    Task<> HideAndRelease(QString alias);
    void SendEvent(const char* name) const;

    EventsService& _events;
    device::Preferences& _preferences;
    std::deque<EventDefinition> _pendingEvents;
    std::optional<EventDefinition> _currentEvent;
    std::optional<EventTemplate> _template;
    int _serial = 0;
    bool _isStartFlow = false;
    bool _loading = false;
    bool _instanceShown = false;
};
