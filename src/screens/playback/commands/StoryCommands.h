// The commands by which a story saves, prepares its large pictures and reports to the rest of the game.
#pragma once

#include "novel/script/Command.h"

// Saves the reader's place after a short wait, unless the story has been left or reloaded meanwhile.
class CustomSaveCommand : public novel::Command {
public:
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Does its work when its script is preloaded, wherever it stands; the script's preload runs every such load side by
// side.
class LoadPrefab : public novel::Command {
public:
    novel::Parameter<QString> PrefabName{this, novel::Nameless, novel::Required | novel::Localizable};
    novel::Parameter<bool> ToCache{this, "toCache"};
    Task<> PreloadAsync() override;
    std::optional<QString> Preloaded() const override;
    Task<> ExecuteAsync(novel::CommandContext) override { return {}; }
};

class UnloadPrefab : public novel::Command {
public:
    novel::Parameter<QString> PrefabName{this, novel::Nameless, novel::Required | novel::Localizable};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Shows a heart of the hunt over the story, unless it has been found or the hunt is not running.
class ShowHeartCommand : public novel::Command {
public:
    novel::Parameter<int> HeartId{this, novel::Nameless, novel::Required};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Accepted for the sake of the scripts that use it.
class SendEventOnboardingCommand : public novel::Command {
public:
    novel::Parameter<QString> EventName{this, novel::Nameless, novel::Required | novel::Localizable};
    Task<> ExecuteAsync(novel::CommandContext) override { return {}; }
};
