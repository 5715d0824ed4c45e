#pragma once

#include "novel/script/Command.h"

namespace novel {

// Shows or hides managed UIs by name, and waits for their fades.
class UIVisibilityCommand : public Command {
public:
    Parameter<QStringList> Names{this, Nameless, Required};
    Parameter<double> Time{this, "time"};

    Task<> ExecuteAsync(CommandContext context) override;

protected:
    explicit UIVisibilityCommand(bool visible) : _visible(visible) {}

private:
    bool _visible;
};

// @showUI FinalStoryUI
class ShowUI : public UIVisibilityCommand {
public:
    ShowUI() : UIVisibilityCommand(true) {}
};

// @hideUI InGameHeader time:1
class HideUI : public UIVisibilityCommand {
public:
    HideUI() : UIVisibilityCommand(false) {}
};

}  // namespace novel
