/*
 * Holds the choices on offer, gives the view their button data, and reports a pick by its place in
 * the list. A delayed removal only sets a flag: the old buttons stay listed until the next choice
 * is added, and picks are refused meanwhile.
 */
#include "novel/uis/ChoiceHandlerPanel.h"

#include <QPointF>

namespace novel {

QVariantList ChoiceHandlerPanel::Buttons() const {
    QVariantList buttons;
    for (const ChoiceState& choice : _choices) {
        QVariantMap button{{"summary", choice.summary}};
        const auto [x, y] = choice.buttonPosition;
        if (choice.overwriteButtonPosition) button["position"] = QPointF(x, y);
        buttons.append(button);
    }
    return buttons;
}

void ChoiceHandlerPanel::Choose(int index) {
    if (_removeAllButtonsPending || index < 0 || index >= std::ssize(_choices)) return;
    // Copied, because a listener may change the list while it still uses the choice.
    const ChoiceState choice = _choices[index];
    emit OnChoice(choice);
}

void ChoiceHandlerPanel::AddChoiceButton(const ChoiceState& choice) {
    // Only the first choice added after a delayed removal clears the old set.
    if (std::exchange(_removeAllButtonsPending, false)) _choices.clear();
    _choices.push_back(choice);
    emit changed();
}

void ChoiceHandlerPanel::RemoveChoiceButton(const QString& id) {
    if (std::erase_if(_choices, [&](const ChoiceState& choice) { return choice.id == id; }) > 0) emit changed();
}

}  // namespace novel
