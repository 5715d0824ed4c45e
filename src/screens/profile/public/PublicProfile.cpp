/*
 * Loads another player's profile, draws it, and sends follows, blocks and reports about that
 * player. Show with an id renews _shown, and requests carry its token through WithCancellation, so
 * that an answer about an earlier player does not reach the page. An accepted profile goes through
 * BindProfileAsync into _profile, from which Render makes the texts. Follow, block and report each
 * have their own flow, so different actions may overlap but the same one cannot run twice at once.
 */
#include "screens/profile/public/PublicProfile.h"

#include "cloud/Result.h"
#include "core/Log.h"
#include "core/Text.h"
#include "device/Terms.h"
#include "ui/widgets/ToastUI.h"

namespace {

QString FormatProgress(int value, int total) {
    return Format("<color #FFFFFF>{0}</color> / {1}", value, total);
}

bool IsNotFound(const std::exception& error) {
    const auto* failure = dynamic_cast<const cloud::Failure*>(&error);
    return failure && failure->error.name == PublicProfile::kNotFound;
}

// A refusal that the backend answered as a result rather than as an error.
Error Refused(const QString& function) {
    return Error(Format("The backend refused {0}.", function));
}

}  // namespace

PublicProfile::PublicProfile(SocialProfilesService& social, PlayerProfileService& profile, GalleryService& gallery,
                             AchievementsService& achievements, const Content& content, device::Terms& terms,
                             const LeaderboardsService& leagues, const LeaderboardLeagueVisualsConfiguration& looks,
                             const novel::Navigator& navigator)
    : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}),
      _social(social),
      _header(profile, content, terms, leagues, looks, this),
      _showcase(gallery, achievements, terms, navigator, this) {
    connect(&terms, &device::Terms::OnLanguageChanged, this, [this] {
        if (Drawn()) Render();
    });
}

void PublicProfile::Show(const QString& playerId) {
    // What was asked about the player before, a load or a follow, is dropped with that player's profile.
    const auto shown = _shown.Renew();
    _playerId = playerId;
    _profile.reset();
    _header.Clear();
    _showcase.Clear();
    _options.ClosePanel();
    CloseReportDialog();
    // The popup has to be visible before the load starts, because LoadProfileAsync discards an
    // answer that finds it hidden.
    ManagedUI::Show();
    emit scrolledToTop();
    emit changed();
    LoadProfileAsync(playerId, shown);
}

void PublicProfile::Show() {
    ManagedUI::Show();
    emit scrolledToTop();
    if (Drawn()) Render();
}

void PublicProfile::Hide() {
    _options.ClosePanel();
    CloseReportDialog();
    ManagedUI::Hide();
}

// Goes through the full Show, so a retry gets a fresh token and an emptied page. A load still
// running is left to finish.
void PublicProfile::Retry() {
    if (!Loading() && !_playerId.isEmpty()) Show(_playerId);
}

Task<> PublicProfile::Bind(PublicProfileData profile) {
    const auto spinner = _loading.Enter();
    co_await BindProfileAsync(std::move(profile), _shown.Token());
}

// Both arguments are taken by value, since the coroutine can outlive the call that started it, and
// a reference might be gone after the first wait.
Task<> PublicProfile::LoadProfileAsync(QString playerId, CancellationToken shown) {
    const auto spinner = _loading.Enter();
    try {
        PublicProfileData profile = co_await WithCancellation(_social.GetPublicProfileAsync(playerId), shown);
        if (!Visible()) co_return;
        // Either id is enough to go on; only an answer with both empty counts as an unavailable
        // player.
        if (profile.id.isEmpty() && profile.profileId.isEmpty()) {
            CloseWith("Auto/player_unavailable");
        } else if (profile.isPrivate) {
            CloseWith("Auto/this_is_private_profile");
        } else {
            co_await BindProfileAsync(std::move(profile), shown);
        }
    } catch (const std::exception& error) {
        // A missing player closes the popup with a message. Other failures are logged and leave it
        // open, where Retry can ask again.
        if (!IsNotFound(error)) {
            Log::Warning(Format("PublicProfile: unable to load profile '{0}'. {1}", playerId, error));
        } else if (Visible()) {
            CloseWith("Auto/player_unavailable");
        }
    }
}

Task<> PublicProfile::BindProfileAsync(PublicProfileData profile, CancellationToken shown) {
    // Copied, because the header and the showcase still need the argument, which the last call
    // moves from. The texts are drawn first, then the images and the showcase load one after the
    // other.
    _profile = profile;
    if (!Drawn()) {
        emit changed();
        co_return;
    }
    Render();
    co_await WithCancellation(_header.LoadImagesAsync(profile), shown);
    co_await WithCancellation(_showcase.LoadAsync(std::move(profile)), shown);
}

// Needs _profile to be set, so callers outside the binding and follow paths check Drawn() first.
void PublicProfile::Render() {
    _header.Render(*_profile);
    _followers = QString::number(_profile->followersCount);
    _following = QString::number(_profile->followingCount);
    _completedStories = QString::number(_profile->completedStoriesCount);
    _cardsProgress = FormatProgress(_profile->openedCardsCount, _profile->totalCardsCount);
    _achievementsProgress = FormatProgress(_profile->openedAchievementsCount, _profile->totalAchievementsCount);
    emit changed();
}

Task<> PublicProfile::ToggleFollowAsync() {
    if (!Drawn()) co_return;
    const auto busy = _follow.TryEnter();
    if (!busy) co_return;
    const auto shown = _shown.Token();
    try {
        // Asks for the opposite of the present state, but stores what the backend returns: from 10
        // followers the page may go to 13 if others followed meanwhile. A failure leaves the
        // profile as it was.
        const FollowMutationResult result =
            co_await WithCancellation(_social.SetFollowingAsync(_profile->profileId, !Followed()), shown);
        if (!result.success) throw Refused("the follow");
        _profile->isFollowing = result.isFollowing;
        _profile->followersCount = result.followersCount;
        Render();
    } catch (const std::exception& error) {
        Log::Warning(Format("PublicProfile: unable to update follow state. {0}", error));
    }
}

Task<> PublicProfile::BlockPlayerAsync() {
    if (!Drawn()) co_return;
    const auto busy = _block.TryEnter();
    if (!busy) co_return;
    const auto shown = _shown.Token();
    // Kept apart from _profile, which another Show may reset during the wait while the warning
    // below still needs the id.
    const QString playerId = _profile->profileId;
    try {
        const BlockMutationResult result = co_await WithCancellation(_social.BlockPlayerAsync(playerId), shown);
        if (!result.success) throw Refused("the block");
        CloseWith("Auto/block_successfully");
    } catch (const std::exception& error) {
        Log::Warning(Format("PublicProfile: unable to block player '{0}'. {1}", playerId, error));
    }
}

void PublicProfile::OpenOptions() {
    if (Drawn()) _options.ShowPanel();
}

void PublicProfile::OpenReportDialog() {
    if (!Drawn()) return;
    _options.ClosePanel();
    emit reasonCleared();
    _reportOpen = true;
    emit changed();
}

void PublicProfile::CloseReportDialog() {
    // Emits only if the dialog was open, so Show and Hide can call this without checking.
    if (!std::exchange(_reportOpen, false)) return;
    emit changed();
}

bool PublicProfile::IsReasonLongEnough(const QString& reason) const {
    // Whitespace at the ends does not count: "  spam  " has a length of 4 here.
    return reason.trimmed().size() >= SocialProfilesService::ShortestReportReason;
}

Task<> PublicProfile::SubmitReportAsync(QString reason) {
    if (!Drawn() || !IsReasonLongEnough(reason)) co_return;
    const auto busy = _report.TryEnter();
    if (!busy) co_return;
    const auto shown = _shown.Token();
    const QString playerId = _profile->profileId;
    try {
        co_await WithCancellation(_social.ReportPlayerAsync(playerId, reason), shown);
        // Reached only when the report went through; a failure does not close the dialog, so the
        // player can submit again.
        CloseReportDialog();
        ToastUI::ShowLocalized("Auto/submission_successfully");
    } catch (const std::exception& error) {
        Log::Warning(Format("PublicProfile: unable to report player '{0}'. {1}", playerId, error));
    }
}

void PublicProfile::CloseWith(const QString& term) {
    // Hide also closes the options panel and the report dialog before the message appears.
    Hide();
    ToastUI::ShowLocalized(term);
}
