// The questions that the cloud save puts to the player.
#pragma once

#include "core/Enum.h"
#include "core/Task.h"

// Whose progress to keep. With None the remote-or-local rule decides.
enum class DataPriority { None, Remote, Local };
NAMED_ENUM(DataPriority, None, Remote, Local)

// Found in the engine's registry: it must work before the engine has started.
struct IDataDifferenceAlert {
    virtual ~IDataDifferenceAlert() = default;
    // The player is asked once in a run, and every call gets that answer.
    virtual Task<bool> IsRemotePriority() = 0;
};

// Found among the managed UIs.
struct IDataPriorityUI {
    virtual ~IDataPriorityUI() = default;
    virtual Task<DataPriority> ChooseAsync() = 0;
};
