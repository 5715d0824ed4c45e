/*
 * Creates background actors from the configuration and lets them change to pictures from the
 * folder that their metadata names.
 */
#include "novel/actors/stage/BackgroundManager.h"

namespace novel {

BackgroundActor::BackgroundActor(const QString& id, const BackgroundMetadata& metadata, const Content& content)
    : StageActor(id, {.depth = metadata.Depth}), _content(content), _folder(metadata.Loader.PathPrefix) {}

Task<> BackgroundActor::ChangeAppearanceAsync(QString appearance, double seconds) {
    return ChangeToPictureAsync(_content, _folder, appearance, seconds);
}

BackgroundManager::BackgroundManager(const BackgroundsConfiguration& configuration, Content& content)
    : ActorManagerOf("Backgrounds"), _configuration(configuration), _content(content) {}

bool BackgroundManager::IsConfigured(const QString& id) const {
    // The main background counts as configured even without an entry of its own.
    return id == MainId() || _configuration.Metadata.contains(id);
}

std::unique_ptr<Actor> BackgroundManager::CreateActor(const QString& id) {
    // An id without an entry, such as the main one, gets DefaultMetadata.
    const BackgroundMetadata metadata = _configuration.Metadata.value(id, _configuration.DefaultMetadata);
    return std::make_unique<BackgroundActor>(id, metadata, _content);
}

}  // namespace novel
