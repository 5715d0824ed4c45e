/*
 * Turns the gallery's count and the backend's public profile into three texts, while follow
 * signals adjust the followed count at once and raise a version that tells a waiting refresh its
 * own count is stale.
 */
#include "screens/profile/own/ProfileCounters.h"

#include "core/Log.h"
#include "core/Text.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/social/SocialProfilesService.h"

ProfileCounters::ProfileCounters(SocialProfilesService& social, const GalleryService& gallery, Flow& loading,
                                 QObject* parent)
    : QObject(parent), _social(social), _gallery(gallery), _loading(loading) {
    connect(&social, &SocialProfilesService::FollowingCountChanged, this, &ProfileCounters::OnFollowingCountChanged);
    // A block ends the follows between the two players both ways.
    connect(&social, &SocialProfilesService::PlayerBlocked, this, &ProfileCounters::RefreshAsync);
}

Task<> ProfileCounters::RefreshAsync() {
    _openedCards = QString::number(_gallery.GetTotalOpenedArtsCount());
    _followers = "0";
    // Emits changed, which also publishes the card count before the backend answers.
    ShowFollowing(_followingCount);

    // Taken before the wait: if the count is 10 and a follow makes it 11 meanwhile, the versions
    // differ, and the answer's 10 is dropped while its followers are still used.
    const int version = _followingVersion;
    const auto spinner = _loading.Enter();
    try {
        const PublicSocialProfileData profile = co_await _social.GetOwnPublicProfileAsync();
        _followers = QString::number(profile.followersCount);
        if (version == _followingVersion) _followingCount = profile.followingCount;
        // Called even when the answer's count was not taken, since this emits changed for the
        // followers too.
        ShowFollowing(_followingCount);
    } catch (const std::exception& error) {
        Log::Warning(Format("PlayerProfileUI: unable to refresh social counters. {0}", error));
    }
}

void ProfileCounters::OnFollowingCountChanged(int delta) {
    ++_followingVersion;
    // An unfollow at zero stays at zero.
    ShowFollowing(std::max(0, _followingCount + delta));
}

void ProfileCounters::ShowFollowing(int count) {
    _followingCount = count;
    _following = QString::number(count);
    emit changed();
}
