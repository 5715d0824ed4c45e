#pragma once

#include "server/Context.h"
#include "server/topics/SamplePlayers.h"

namespace server {

// The comments of the stories: each story has a flat list of comments, and each comment replies one level deep and
// the players who liked, disliked or reported it. Reads name only the story and carry no identity; every write names
// its player and shows that player's ticket, and a delete is for the author alone. Ids are random, and a reply's id
// is unique among the replies of all comments. A comment or reply that enough players reported is left out of reads.
// The comments of content/backend/comments.json are there from the first start.
class Comments {
public:
    static constexpr int kReportsToHide = 3;
    static constexpr size_t kMostTextBytes = 2000;

    Comments(Context& context, const std::vector<SamplePlayer>& samplePlayers);

private:
    Json All(const Fields& data) const;
    Json One(const Fields& data) const;
    Json Post(const Fields& data);
    Json Reply(const Fields& data);
    Json ToggleLike(const Fields& data);
    Json Report(const Fields& data, bool isReply);
    Json Delete(const Fields& data, bool isReply);

    int64_t Now() const;

    Context& _context;
};

}  // namespace server
