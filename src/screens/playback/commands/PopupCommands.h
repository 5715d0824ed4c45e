// The commands that show a popup for a while. They wait at most for it to appear, never for it to hide.
#pragma once

#include "novel/script/Command.h"

// The first one that a player ever meets also waits for its tutorial.
class StatIncrease : public novel::Command {
public:
    novel::Parameter<QString> StatType{this, "statType"};
    novel::Parameter<QString> Text{this, "text", novel::Localizable};
    novel::Parameter<int> StatAmount{this, "statAmount"};
    novel::Parameter<QString> ColorHexText{this, "colorHexText"};
    novel::Parameter<QString> ColorHexParticles{this, "colorHexParticles"};
    novel::Parameter<double> HideAfter{this, "hideAfter"};
    novel::Parameter<double> Time{this, "time"};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

class HideStatIncrease : public novel::Command {
public:
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

class Notice : public novel::Command {
public:
    novel::Parameter<QString> Text{this, "text", novel::Localizable};
    novel::Parameter<double> HideAfter{this, "hideAfter"};
    novel::Parameter<double> OffsetY{this, "offsetY"};
    novel::Parameter<double> Time{this, "time"};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

class ChoiceScroll : public novel::Command {
public:
    novel::Parameter<QString> Text{this, "text", novel::Localizable};
    novel::Parameter<QStringList> ChoicesList{this, "ChoicesList", novel::Localizable};
    novel::Parameter<int> HideAfter{this, "hideAfter"};
    novel::Parameter<double> Time{this, "time"};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};

class TrailerProgress : public novel::Command {
public:
    novel::Parameter<double> FillTime{this, "timer"};
    novel::Parameter<double> Time{this, "time"};
    Task<> ExecuteAsync(novel::CommandContext context) override;
};
