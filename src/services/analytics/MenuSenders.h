// The senders of the screens around a story. Each adds what its screen's events carry to the caller's parameters: into
// the caller's own map when it hands one that may change, as the analytics manager does, or else into a copy.
#pragma once

#include "services/analytics/AnalyticsManager.h"

class AbTestsService;

// Home and the episode screen. A story id above 0 adds that story's name. The wheel's showing goes out as the wheel's
// own sender sends it.
namespace TitleAnalytics {
void SendEvent(const QString& eventName, int storyId, EventParameters& parameters);
inline void SendEvent(const QString& eventName, int storyId = 0, const EventParameters& parameters = {}) {
    EventParameters copy = parameters;
    SendEvent(eventName, storyId, copy);
}
}  // namespace TitleAnalytics

// The episode's and the art's names go out only when given.
namespace GalleryAnalytics {
void SendEvent(const QString& eventName, const QString& storyName, const QString& episodeName = {},
               const QString& artsName = {});
}

// Settings, the profile and the achievement popups. The sound switch adds the played story and episode, the way back
// says whether it leads home or into a story, and the profile's avatar and level buttons add the balances, keys
// first; the other events carry only what the caller gives.
namespace SettingsAnalytics {
void SendEvent(const QString& eventName, EventParameters& parameters);
inline void SendEvent(const QString& eventName, const EventParameters& parameters = {}) {
    EventParameters copy = parameters;
    SendEvent(eventName, copy);
}
}  // namespace SettingsAnalytics

namespace ExitPopupAnalytics {
void SendEvent(const QString& eventName, EventParameters& parameters);
inline void SendEvent(const QString& eventName, const EventParameters& parameters = {}) {
    EventParameters copy = parameters;
    SendEvent(eventName, copy);
}
}  // namespace ExitPopupAnalytics

// The end of an episode.
class StoryFinalAnalytics {
public:
    explicit StoryFinalAnalytics(const AbTestsService& tests) : _tests(tests) {}

    void SetScreenType(const QString& type) { _screenType = type; }
    void SendEvent(const QString& eventName, EventParameters& parameters) const;
    void SendEvent(const QString& eventName, const EventParameters& parameters = {}) const {
        EventParameters copy = parameters;
        SendEvent(eventName, copy);
    }

private:
    const AbTestsService& _tests;
    QString _screenType;
};
