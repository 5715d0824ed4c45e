// The rows of comments and replies, the manage sheet and the previews: what the screens that show comments place.
#pragma once

namespace novel {
class Engine;
}

void AddCommentRows(novel::Engine& engine);
