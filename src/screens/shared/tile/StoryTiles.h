// What the story tiles work with, and what a tap on one does. A screen that shows tiles hands this to them, so that a
// tile made by a view needs nothing else. A flow that a tap starts belongs here, since the tile may go with its screen.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Flow.h"
#include "novel/Later.h"
#include "novel/Service.h"
#include "novel/resources/ResourceLoader.h"
#include "services/catalogue/Story.h"

class AbTestsService;
class EpisodeStarter;
class ICustomSaves;
class LocalNotificationsService;
class NovelCoversService;
class RequestNotifications;
class StoryLikes;
namespace device {
class Device;
}
namespace novel {
class Navigator;
}

class StoryTiles : public novel::Service {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the screens that show tiles.")
public:
    // The reminders and the tests start after this service.
    StoryTiles(device::Device& device, NovelCoversService& covers, StoryLikes& likes, const novel::Navigator& navigator,
               EpisodeStarter& starter, ICustomSaves& saves, novel::Later<LocalNotificationsService> notifications,
               novel::Later<RequestNotifications> requests, novel::Later<const AbTestsService> tests);

    Task<> InitializeServiceAsync() override;

    Task<novel::Picture> CoverAsync(const QString& coverAlias) const;
    Task<qint64> LikesAsync(int storyId) const;
    bool CanRemind() const;
    void RemindMe();

    // Selects the story at home, which opens its screen. `from` is the kind of list, for the event.
    void Open(int storyId, SortingBlockType from, bool reportsTap) const;
    bool IsLaunching() const;
    // A story recommended inside another one plays at once, or has `backToHome` called when the episode is locked.
    // The flow of its tile runs meanwhile.
    Task<> OpenRecommendedAsync(Story story, EpisodePtr episode, std::function<void()> backToHome, Flow::Guard tap);

signals:
    // What any tile shows may have changed: the language, the progress or the permission to remind.
    void changed();
    // The story's like count is another than its tiles show.
    void likesChanged(int storyId);

private:
    void ReportRecommendedTap(const Story& chosen, const char* action) const;

    device::Device& _device;
    NovelCoversService& _covers;
    StoryLikes& _likes;
    const novel::Navigator& _navigator;
    EpisodeStarter& _starter;
    ICustomSaves& _saves;
    novel::Later<LocalNotificationsService> _notifications;
    novel::Later<RequestNotifications> _requests;
    novel::Later<const AbTestsService> _tests;
};
