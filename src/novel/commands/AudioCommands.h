/*
 * Declares the music and sound commands, which share one set of parameters and differ in the
 * defaults they apply when they run.
 */
#pragma once

#include "novel/script/Command.h"

namespace novel {

class AudioCommand : public Command {
public:
    Parameter<QString> Name{this, Nameless};
    Parameter<double> Volume{this, "volume"};
    Parameter<bool> Loop{this, "loop"};
    // When set, the command ends what plays instead of starting something.
    Parameter<bool> Stops{this, "stop"};
    Parameter<double> Time{this, "time"};
};

// @music Tide volume:0.6
class PlayMusic : public AudioCommand {
public:
    Task<> ExecuteAsync(CommandContext context) override;
};

// @sound Thunder
class PlaySound : public AudioCommand {
public:
    Task<> ExecuteAsync(CommandContext context) override;
};

}  // namespace novel
