// The commands by which a story saves, prepares its large pictures and reports to the rest of the game.
#pragma once

#include "novel/script/Command.h"

// Saves the reader's place after a short wait, unless the story has been left or reloaded meanwhile.
class CustomSaveCommand : public novel::Command {
public:
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Does its work when its script is preloaded, wherever it stands.
class LoadPrefab : public novel::Command {
public:
    novel::Parameter<QString> PrefabName{this, novel::Nameless, novel::Required | novel::Localizable};
    novel::Parameter<bool> ToCache{this, "toCache"};
    Task<> PreloadAsync() override;
    Task<> ExecuteAsync(novel::CommandContext) override { return {}; }
};

class UnloadPrefab : public novel::Command {
public:
    novel::Parameter<QString> PrefabName{this, novel::Nameless, novel::Required | novel::Localizable};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// The game has no heart hunt, so no heart is ever available; stories may place theirs all the same.
class ShowHeartCommand : public novel::Command {
public:
    novel::Parameter<int> HeartId{this, novel::Nameless, novel::Required};
    Task<> ExecuteAsync(novel::CommandContext) override { return {}; }
};

// Accepted for the sake of the scripts that use it.
class SendEventOnboardingCommand : public novel::Command {
public:
    novel::Parameter<QString> EventName{this, novel::Nameless, novel::Required | novel::Localizable};
    Task<> ExecuteAsync(novel::CommandContext) override { return {}; }
};
