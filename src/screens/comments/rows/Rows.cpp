/*
 * Registers the shared service of the comment rows with the engine, which is the one thing a
 * caller must do for them at startup.
 */
#include "screens/comments/rows/Rows.h"

#include "device/Terms.h"
#include "novel/Engine.h"
#include "novel/uis/Navigator.h"
#include "screens/comments/rows/CommentRows.h"
#include "screens/shared/tile/StoryTiles.h"
#include "services/player/PlayerLinks.h"
#include "services/progress/profile/PlayerProfileService.h"

void AddCommentRows(novel::Engine& engine) {
    engine.Add<CommentRows>();
}
