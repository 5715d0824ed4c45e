/*
 * Makes effects only for ids that the configuration lists; any other id throws.
 */
#include "novel/actors/stage/SpawnManager.h"

namespace novel {

std::unique_ptr<Actor> SpawnManager::CreateActor(const QString& id) {
    if (!IsConfigured(id)) throw Error(Format("unknown effect '{0}'", id));
    return std::make_unique<SpawnedEffect>(id, _configuration.Metadata[id]);
}

}  // namespace novel
