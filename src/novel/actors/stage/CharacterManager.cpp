/*
 * Looks up what the configuration says of a character and creates its actor. Name, avatar and
 * actor all go through MetadataOf, so an id without an entry works with DefaultMetadata.
 */
#include "novel/actors/stage/CharacterManager.h"

#include "core/Content.h"
#include "novel/actors/ActorRegistry.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/state/VariableManager.h"

namespace novel {

CharacterManager::CharacterManager(const CharactersConfiguration& configuration, ActorRegistry& registry,
                                   VariableManager& variables, LocalizationManager& localization)
    : ActorManagerOf("Characters"),
      _configuration(configuration),
      _registry(registry),
      _variables(variables),
      _localization(localization) {}

const CharacterMetadata& CharacterManager::MetadataOf(const QString& id) const {
    const CharacterMetadataMap& all = _configuration.ActorMetadataMap();
    const auto found = all.find(id);
    return found == all.end() ? _configuration.DefaultMetadata : *found;
}

QString CharacterManager::GetDisplayName(const QString& id) const {
    const CharacterMetadata& metadata = MetadataOf(id);
    // Without a translation for the selected locale the DisplayName is used.
    const QString name = metadata.TranslatedNames.value(_localization.SelectedLocale(), metadata.DisplayName);
    // Only a name that is in braces as a whole stands for a variable: "{hero}" is cut to "hero"
    // and looked up, while "{hero} the Great" is returned unchanged.
    const bool namesVariable = name.startsWith('{') && name.endsWith('}');
    return namesVariable ? _variables.GetVariableValue(name.sliced(1).chopped(1)) : name;
}

QString CharacterManager::GetAvatar(const QString& id) const {
    return Content::PictureAddress(MetadataOf(id).Avatar);
}

std::unique_ptr<Actor> CharacterManager::CreateActor(const QString& id) {
    const CharacterMetadata& metadata = MetadataOf(id);
    return _registry.characters.Create(metadata.Implementation, id, metadata);
}

}  // namespace novel
