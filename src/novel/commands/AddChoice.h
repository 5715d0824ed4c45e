#pragma once

#include "novel/script/Command.h"

namespace novel {

// Adds one option to a choice handler, and goes on at once: `@stop` is what waits for the reader.
class AddChoice : public Command {
public:
    Parameter<QString> ChoiceSummary{this, Nameless, Localizable};
    Parameter<QString> ButtonPath{this, "button"};
    Parameter<NumberList> ButtonPosition{this, "pos"};
    Parameter<QString> HandlerId{this, "handler"};
    Parameter<Place> GotoPath{this, "goto"};
    Parameter<Place> GosubPath{this, "gosub"};
    StatementsParameter SetVariableExpression{this, "set"};
    LinesParameter OnSelected{this, "do"};
    Parameter<bool> AutoPlay{this, "play"};
    Parameter<bool> ShowHandler{this, "show"};
    Parameter<double> Time{this, "time"};

    Task<> ExecuteAsync(CommandContext context) override;
    // Loads the button template that the choice names, so that its panel finds it. A path made of an expression is
    // known only when the line plays, and is not loaded.
    Task<> PreloadAsync() override;
    std::optional<QString> Preloaded() const override;

private:
    QString OnSelectScript() const;
};

}  // namespace novel
