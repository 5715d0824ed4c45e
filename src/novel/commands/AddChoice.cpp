#include "novel/commands/AddChoice.h"

#include <QUuid>

#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"

namespace novel {

Task<> AddChoice::ExecuteAsync(CommandContext context) {
    if (context.resumed) co_return;
    const NumberList position = ButtonPosition.Get();
    const auto coordinate = [&](size_t index) { return index < position.size() ? position[index].value_or(0) : 0; };
    const ChoiceState choice{
        .id = QUuid::createUuid().toString(QUuid::Id128),
        .summary = ChoiceSummary.Get(),
        .lineIndex = LineIndex(),
        .buttonPath = ButtonPath.Get(),
        .buttonPosition = {coordinate(0), coordinate(1)},
        .overwriteButtonPosition = ButtonPosition.HasValue(),
        .onSelectScript = OnSelectScript(),
        .autoPlay = AutoPlay.Or(true) && !GotoPath.HasValue() && !GosubPath.HasValue(),
    };

    auto& handlers = Get<ChoiceHandlerManager>();
    ChoiceHandler& handler = handlers.GetOrAddActor(HandlerId.Or(handlers.DefaultHandlerId()));
    if (ShowHandler.Or(true) && !handler.Visible()) {
        handler.ChangeVisibilityAsync(true, Time.Or(handlers.DefaultDuration()));
    }
    handler.AddChoice(choice);
}

QString AddChoice::OnSelectScript() const {
    QStringList lines;
    if (SetVariableExpression.HasValue()) lines.append("@SetCustomVariable " + SetVariableExpression.Raw());
    if (GotoPath.HasValue()) lines.append("@Goto " + GotoPath.Raw());
    if (GosubPath.HasValue()) lines.append("@Gosub " + GosubPath.Raw());
    return (lines + OnSelected.Get()).join('\n');
}

}  // namespace novel
