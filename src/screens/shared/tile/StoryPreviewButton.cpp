#include "screens/shared/tile/StoryPreviewButton.h"

#include "device/Device.h"
#include "novel/uis/Navigator.h"
#include "screens/shared/SharedLinks.h"
#include "screens/shared/tile/LikesFormat.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/backend/StoryLikes.h"
#include "services/catalogue/CoverServices.h"
#include "services/foundation/StringExtensions.h"
#include "services/messages/RequestNotifications.h"
#include "services/player/StoriesStateExtensions.h"

StoryPreviewButton::StoryPreviewButton(QObject* parent) : QObject(parent) {
    device::Device& device = device::Current();
    connect(&device.terms, &device::Terms::OnChanged, this, &StoryPreviewButton::changed);
    // The tile outlasts a visit to its story, which moves the progress on.
    connect(&device.scenes, &device::Scenes::OnSceneLoaded, this, &StoryPreviewButton::changed);
    connect(&novel::Get<LocalNotificationsService>(), &LocalNotificationsService::OnNotificationGranted, this,
            &StoryPreviewButton::changed);
}

void StoryPreviewButton::SetStoryId(int storyId) {
    if (storyId == _story.id) return;
    _story = storyId > 0 ? StoriesStateExtensions::GetCurrentStory(storyId) : Story();
    _cover.clear();
    _likes.clear();
    const auto shown = _shown.Renew();
    if (_story.id != 0) {
        LoadCoverAsync(shown);
        LoadLikesAsync(shown);
    }
    emit changed();
}

QString StoryPreviewButton::Title() const {
    return _optimizedTitleSize ? StringExtensions::OptimizedSizeTitle(_story.title) : _story.title;
}

bool StoryPreviewButton::HasNewEpisode() const {
    return std::ranges::any_of(_story.episodes, &StoryPart::isNewEpisode);
}

bool StoryPreviewButton::CanRemind() const {
    return !novel::Get<LocalNotificationsService>().AreNotificationsEnabled();
}

void StoryPreviewButton::ActiveObject() {
    Open(_story.id, SortingBlockType(_sortingType), _reportsTaps);
}

void StoryPreviewButton::Open(int storyId, SortingBlockType from, bool reportsTap) {
    auto* home = novel::Get<novel::Navigator>().Find<IHomeScreen>();
    if (!home || StoriesStateExtensions::GetCurrentStory(storyId).episodes.isEmpty()) return;
    home->SelectStory(storyId);
    if (!reportsTap) return;
    TitleAnalytics::SendEvent(CommonEventsData::HomeShownStoryEvent, storyId,
                              {{CommonEventsData::FromProp, StringExtensions::ToSnakeCase(EnumName(from))}});
}

void StoryPreviewButton::RemindMe() {
    novel::Get<RequestNotifications>().RequestPermission();
}

Task<> StoryPreviewButton::LoadCoverAsync(CancellationToken shown) {
    const auto cover =
        co_await WithCancellation(novel::Get<NovelCoversService>().GetCoverAsync(_story.coverAlias), shown);
    _cover = cover.url;
    emit changed();
}

Task<> StoryPreviewButton::LoadLikesAsync(CancellationToken shown) {
    const qint64 likes = co_await novel::Get<StoryLikes>().GetAsync(_story.id);
    if (shown.IsCancelled()) co_return;
    _likes = LikesFormat::MakeShorterLong(likes);
    emit changed();
}
