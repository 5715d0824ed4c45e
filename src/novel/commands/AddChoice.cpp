#include "novel/commands/AddChoice.h"

#include <QRandomGenerator>
#include <QUuid>
#include <array>

#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"

namespace novel {
namespace {

// A random UUID, as QUuid::createUuid makes one, but from a generator that the system seeds once: asking the system
// for every choice takes longer than playing the rest of the line.
QString NewChoiceId() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    std::array<quint64, 2> words{generator.generate64(), generator.generate64()};
    auto* bytes = reinterpret_cast<char*>(words.data());
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);  // the variant of RFC 4122
    return QUuid::fromRfc4122(QByteArrayView(bytes, sizeof(words))).toString(QUuid::Id128);
}

}  // namespace

Task<> AddChoice::ExecuteAsync(CommandContext context) {
    if (context.resumed) co_return;
    const NumberList position = ButtonPosition.Get();
    const auto coordinate = [&](size_t index) { return index < position.size() ? position[index].value_or(0) : 0; };
    const ChoiceState choice{
        .id = NewChoiceId(),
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

Task<> AddChoice::PreloadAsync() {
    const QString path = ButtonPath.Get().trimmed();
    if (ButtonPath.IsDynamic() || path.isEmpty()) co_return;
    // None for a built-in template, which the panel knows by itself.
    co_await Get<ChoiceHandlerManager>().ButtonLoader().LoadTemplateAsync(path);
}

std::optional<QString> AddChoice::Preloaded() const {
    return ButtonPath.IsDynamic() ? QString() : ButtonPath.Get().trimmed();
}

QString AddChoice::OnSelectScript() const {
    QStringList lines;
    if (SetVariableExpression.HasValue()) lines.append("@SetCustomVariable " + SetVariableExpression.Raw());
    if (GotoPath.HasValue()) lines.append("@Goto " + GotoPath.Raw());
    if (GosubPath.HasValue()) lines.append("@Gosub " + GosubPath.Raw());
    return (lines + OnSelected.Get()).join('\n');
}

}  // namespace novel
