// The commands by which a story feeds achievements, the gallery and the zodiac insights. They mean the episode being
// played, also in a replay. Where that has no insight, the insight commands are logged and skipped.
#pragma once

#include "novel/script/Command.h"

class ProcessRomanticThingCommand : public novel::Command {
public:
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

class UnlockArtCommand : public novel::Command {
public:
    novel::Parameter<QString> ArtSearchKey{this, novel::Nameless, novel::Required};

    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Adds to the stat that this variant of this choice stands for under the reader's sign, and shows the progress.
class InsightProgressCommand : public novel::Command {
public:
    novel::Parameter<int> ChoiceId{this, "choiceId"};
    novel::Parameter<int> VariantId{this, "variantId"};
    novel::Parameter<int> Add{this, "add"};
    novel::Parameter<double> Time{this, "time"};
    novel::Parameter<bool> Hides{this, "hide"};

    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Brings the insight's stats back to what they were at the end of the episode before; `global` empties them.
class ResetInsightStatsCommand : public novel::Command {
public:
    novel::Parameter<bool> Global{this, "global"};

    Task<> ExecuteAsync(novel::CommandContext context) override;
};

// Keeps the insight's stats as they are at the end of this episode.
class StageInsightStatsCommand : public novel::Command {
public:
    Task<> ExecuteAsync(novel::CommandContext context) override;
};
