/*
 * Switches the like counter from story to story and carries out the like and dislike taps.
 * ChangeStoryId comes first, since the taps are turned away while the story id is 0. The database
 * listener and the player's own like both end in ShowCount, which keeps the number for the tiles
 * and updates the counter. A tap takes the `_toggle` flow and hands its guard to a task, which
 * waits for the backend before it changes the player's state.
 */
#include "screens/episode/likes/LikesUI.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "screens/shared/tile/LikesFormat.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/MenuSenders.h"
#include "services/backend/StoryLikes.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"

using namespace CommonEventsData;

LikesUI::LikesUI(FirebaseDatabaseService& database, StoryLikes& likes, Wallet& wallet, ICustomSaves& saves,
                 QObject* parent)
    : QObject(parent), _database(database), _likes(likes), _wallet(wallet), _saves(saves) {}

void LikesUI::ChangeStoryId(int storyId) {
    _storyId = storyId;
    // The old text and the old listener go first, so the counter is empty, rather than showing the
    // former story's number, until the new node sends a value.
    _countLikes.clear();
    _listener.reset();
    emit changed();
    ListenAsync(storyId, _shown.Renew());
}

bool LikesUI::Liked() const {
    return _storyId > 0 && PlayerState::IsLike(_storyId);
}

Task<> LikesUI::ListenAsync(int storyId, CancellationToken shown) {
    const QString path = FirebaseDatabaseService::LikePath(storyId);
    // A story without a node gets one with 0 before the listener is attached. Both waits carry the
    // token of this showing.
    if (!co_await WithCancellation(_database.NodeExists(path), shown)) {
        co_await WithCancellation(_database.SaveDataNode(path, 0), shown);
    }
    // The story id is captured, so a value is booked under the story whose node sent it.
    _listener =
        _database.Database().Listen(path, [this, storyId](const Json& value) { OnValueChanged(storyId, value); });
}

void LikesUI::OnValueChanged(int storyId, const Json& value) {
    // A value that is no integer, such as null or a string, is dropped and the last count stays.
    if (!value.is_number_integer()) return;
    const auto likes = value.get<qint64>();
    // Read as 64 bits so that the range can be tested: 3,000,000,000 is above the 32-bit maximum
    // of 2,147,483,647 and is ignored.
    if (likes < std::numeric_limits<qint32>::min() || likes > std::numeric_limits<qint32>::max()) return;
    ShowCount(storyId, likes);
    Log::Info(
        Format("[Likes] [OnValueChangedRefLike] storyId = {0} <color=yellow>likes = {1}</color>", storyId, likes));
}

void LikesUI::OnClickLike() {
    if (_storyId <= 0 || Liked()) return;
    if (auto running = _toggle.TryEnter()) LikeAsync(_storyId, std::move(running));
}

void LikesUI::OnClickDislike() {
    if (_storyId <= 0 || Liked()) return;
    if (auto running = _toggle.TryEnter()) ToggleDislikeAsync(_storyId, std::move(running));
}

Task<> LikesUI::LikeAsync(int storyId, Flow::Guard running) {
    // A dislike is taken back first, and the like is counted only after that has ended. It shares
    // this task's guard, because the flow is already taken.
    if (PlayerState::IsDislike(storyId)) co_await ToggleDislikeAsync(storyId, running);
    const QString path = FirebaseDatabaseService::LikePath(storyId);
    const qint64 likes = co_await _database.ChangeDataNode(path, 1);

    // Nothing is awaited from here on, so the record, the bonus and the start of the save follow
    // one another without a gap.
    PlayerState::SetLike(storyId);
    _wallet.Grant(CurrencyType::Diamonds, kLikeBonusDiamonds, GrantReason::StoryLike);
    _saves.SaveGlobalAsync(true);
    ShowCount(storyId, likes);
    TitleAnalytics::SendEvent(LikePlayPressedEvent, storyId, {{AmountLikeProp, likes}});
    emit ClaimLikeBonusDiamonds(kLikeBonusDiamonds);
    Log::Info(Format("[LikesUI] [OnClickLike] <color=magenta>LoadDataNode complete, {0} = {1}</color>", path, likes));
}

Task<> LikesUI::ToggleDislikeAsync(int storyId, Flow::Guard running) {
    // Read once, before the wait, so that the change sent and the flag stored agree: a disliked
    // story sends -1 and stores 0, another sends 1 and stores 1.
    const bool disliked = PlayerState::IsDislike(storyId);
    const QString path = FirebaseDatabaseService::DislikePath(storyId);
    // The backend counts each player once and never goes below 0, so taking a dislike back lowers only one's own.
    const qint64 dislikes = co_await _database.ChangeDataNode(path, disliked ? -1 : 1);

    const int flag = disliked ? 0 : 1;
    PlayerState::SetDislike(storyId, flag);
    _saves.SaveGlobalAsync(true);
    emit changed();
    Log::Info(
        Format("[LikesUI] [SetDislike] <color=magenta>LoadDataNode complete, {0} = {1}, setDislikeValue = {2}</color>",
               path, dislikes, flag));
}

// Also the count that tiles show, since it is the latest.
void LikesUI::ShowCount(int storyId, qint64 likes) {
    _likes.Keep(storyId, likes);
    // A like begun on story 5 that ends while story 8 is shown is still kept for story 5, but
    // leaves the counter of story 8 alone.
    if (storyId != _storyId) return;
    _countLikes = LikesFormat::MakeShorterLong(likes);
    emit changed();
}
