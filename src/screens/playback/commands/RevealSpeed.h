// `@s 0.5` slows the next printed line. The pending multiplier is part of the story's state.
#pragma once

#include "novel/Service.h"
#include "novel/commands/TextCommands.h"

class ChangeNextRevealSpeedService : public novel::Service {
    Q_OBJECT
public:
    // 1 while none is pending.
    double NextRevealSpeedMofifier = 1;

    void ResetService() override { NextRevealSpeedMofifier = 1; }
    void SaveServiceState(novel::StateMap& state) const override;
    Task<> LoadServiceStateAsync(novel::StateMap state) override;
};

class ChangeNextRevealSpeedCommand : public novel::Command {
public:
    novel::Parameter<double> SpeedModifier{this, novel::Nameless, novel::Required};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Takes the place of the engine's `print`.
class MyCustomPrintCommand : public novel::PrintText {
public:
    Task<> ExecuteAsync(novel::CommandContext context) override;

protected:
    double RevealSpeed() const override;
};
