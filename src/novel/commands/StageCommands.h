#pragma once

#include "novel/script/Command.h"

namespace novel {

class ActorManager;
class StageActor;

// What the commands that place something on the stage have in common. What a script leaves out stays as it was.
class ModifyStageActor : public Command {
public:
    Parameter<NumberList> Position{this, "pos"};
    Parameter<double> Scale{this, "scale"};
    Parameter<QString> Tint{this, "tint"};
    Parameter<bool> Visible{this, "visible"};
    Parameter<double> Time{this, "time"};

protected:
    // How long the actor takes to move and change: no time at all while it is not seen.
    double ChangeTimeOf(const StageActor& actor, const ActorManager& manager) const;
    // Applies the pose and the visibility, and ends when they and the changes already begun have.
    Task<> Apply(StageActor& actor, const ActorManager& manager, std::vector<Task<>> begun,
                 const CancellationToken& token) const;
};

// @background harbour time:1
class ModifyBackground : public ModifyStageActor {
public:
    Parameter<QString> Appearance{this, Nameless};
    Parameter<QString> Id{this, "id"};

    Task<> ExecuteAsync(CommandContext context) override;
};

// @char Mira look:Smile pos:30,0 facing:right
class ModifyCharacter : public ModifyStageActor {
public:
    Parameter<QString> Id{this, Nameless, Required};
    Parameter<QString> Look{this, "look"};
    Parameter<QString> Facing{this, "facing"};

    Task<> ExecuteAsync(CommandContext context) override;
};

// @spawn Rain
class Spawn : public ModifyStageActor {
public:
    Parameter<QString> Id{this, Nameless, Required};

    Task<> ExecuteAsync(CommandContext context) override;
};

// @despawn Rain
class Despawn : public Command {
public:
    Parameter<QString> Id{this, Nameless, Required};
    Parameter<double> Time{this, "time"};

    Task<> ExecuteAsync(CommandContext context) override;
};

// Shows or hides actors of any kind by their ids; without ids, the characters that have been used.
class ActorVisibilityCommand : public Command {
public:
    Parameter<QStringList> Ids{this, Nameless};
    Parameter<double> Time{this, "time"};

    Task<> ExecuteAsync(CommandContext context) override;

protected:
    explicit ActorVisibilityCommand(bool visible) : _visible(visible) {}

private:
    bool _visible;
};

// @show Mira,Tom
class ShowActors : public ActorVisibilityCommand {
public:
    ShowActors() : ActorVisibilityCommand(true) {}
};

// @hide Mira time:1
class HideActors : public ActorVisibilityCommand {
public:
    HideActors() : ActorVisibilityCommand(false) {}
};

}  // namespace novel
