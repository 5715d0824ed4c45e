/*
 * Merges the ungrouped characters with those of the groups that have an asset, and keeps the map
 * until InvalidateMergedMapCache drops it.
 */
#include "novel/actors/stage/CharactersConfiguration.h"

namespace novel {

const CharacterMetadataMap& CharactersConfiguration::ActorMetadataMap() const {
    if (!_mergedMapCache) {
        _mergedMapCache = UngroupedMetadata;
        for (const GroupRef& group : NovelGroups) {
            if (group.Asset) _mergedMapCache->insert(group.Asset->Metadata);
        }
    }
    return *_mergedMapCache;
}

}  // namespace novel
