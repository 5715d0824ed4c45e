// The commands that set variables, jump, stop and pause.
#pragma once

#include "novel/script/Command.h"

namespace novel {

// @set trust += 1
class SetCustomVariable : public Command {
public:
    StatementsParameter Expression{this, Nameless, Required};

    Task<> ExecuteAsync(CommandContext context) override;
};

// A jump that fails stops the story: the lines after it were not meant to be reached this way.
class JumpCommand : public Command {
public:
    void SteerAfterFailure(Playback& playback) override;
};

// @goto harbour
class Goto : public JumpCommand {
public:
    Parameter<Place> Path{this, Nameless, Required};
    Parameter<bool> Reset{this, "reset"};

    Task<> ExecuteAsync(CommandContext context) override;
};

// @gosub Shared#storm
class Gosub : public JumpCommand {
public:
    Parameter<Place> Path{this, Nameless, Required};

    Task<> ExecuteAsync(CommandContext context) override;
};

class Return : public JumpCommand {
public:
    Task<> ExecuteAsync(CommandContext context) override;
};

class Stop : public Command {
public:
    Task<> ExecuteAsync(CommandContext context) override;
};

// @wait 0.5
class WaitCommand : public Command {
public:
    Parameter<double> Seconds{this, Nameless, Required};

    Task<> ExecuteAsync(CommandContext context) override;
};

}  // namespace novel
