// The characters on stage, and what is known of any character, on stage or not.
#pragma once

#include "novel/actors/ActorManager.h"
#include "novel/actors/stage/CharacterActor.h"

namespace novel {

class ActorRegistry;
class LocalizationManager;
class VariableManager;

class CharacterManager : public ActorManagerOf<CharacterActor> {
    Q_OBJECT
public:
    CharacterManager(const CharactersConfiguration& configuration, ActorRegistry& registry, VariableManager& variables,
                     LocalizationManager& localization);

    const CharacterMetadata& MetadataOf(const QString& id) const;
    // Empty when it has none. It may be what the player typed: show it as plain text.
    QString GetDisplayName(const QString& id) const;
    // The address of a picture; empty when it has none.
    QString GetAvatar(const QString& id) const;

    bool IsConfigured(const QString& id) const override { return _configuration.ActorMetadataMap().contains(id); }
    double DefaultDuration() const override { return _configuration.DefaultDuration; }

private:
    std::unique_ptr<Actor> CreateActor(const QString& id) override;

    const CharactersConfiguration& _configuration;
    ActorRegistry& _registry;
    VariableManager& _variables;
    LocalizationManager& _localization;
};

}  // namespace novel
