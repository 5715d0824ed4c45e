/*
 * Keeps the list of open choices and the panel's buttons in step, and turns a taken choice into a
 * running script. The panel's report and HandleChoice meet in TakeChoice, which closes the branch
 * point before PlayChoice clears the panel and starts the script. Only the list of choices is
 * saved here.
 */
#include "novel/actors/choices/ChoiceHandler.h"

#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"

namespace novel {
namespace {

// A loop that lacks its "@stop" would otherwise add buttons until the screen no longer answers.
constexpr size_t kMaxOpenChoices = 50;

}  // namespace

void ChoiceHandler::Initialize(std::unique_ptr<ChoicePanel> panel) {
    // Connected while `panel` still owns the object; the next line moves it away.
    connect(panel.get(), &ChoicePanel::OnChoice, this, [this](const ChoiceState& choice) { TakeChoice(choice, true); });
    AdoptPanel(std::move(panel));
}

ChoiceState ChoiceHandler::GetChoice(const QString& id) const {
    const auto found = std::ranges::find(_choices, id, &ChoiceState::id);
    return found == _choices.end() ? ChoiceState() : *found;
}

void ChoiceHandler::AddChoice(const ChoiceState& choice) {
    // Tested before the list or the panel changes: the fiftieth choice is accepted, the next one
    // throws and leaves both as they were.
    if (_choices.size() >= kMaxOpenChoices) throw Error("too many open choices");
    _choices.push_back(choice);
    HandlerPanel().AddChoiceButton(choice);
}

void ChoiceHandler::RemoveChoice(const QString& id) {
    const QString removed = id;  // `id` may be that choice's own
    std::erase_if(_choices, [&](const ChoiceState& choice) { return choice.id == removed; });
    HandlerPanel().RemoveChoiceButton(removed);
}

void ChoiceHandler::HandleChoice(const QString& id) {
    if (!IsOpen(id)) throw Error(Format("'{0}' has no open choice '{1}'", Id(), id));
    TakeChoice(GetChoice(id), true);
}

void ChoiceHandler::TakeChoice(ChoiceState choice, bool hidePanel) {
    if (!IsOpen(choice.id)) return;
    // Emptied before the script starts, so a second report of the same tap finds nothing open.
    // `choice` is a copy because clearing destroys the listed one.
    _choices.clear();
    PlayChoice(std::move(choice), hidePanel);
}

void ChoiceHandler::PlayChoice(ChoiceState choice, bool hidePanel) {
    Get<StateManager>().AllowPlayerRollback();
    ChoicePanel& panel = HandlerPanel();
    panel.RemoveAllChoiceButtonsDelayed();
    if (hidePanel) panel.Hide();
    // With a fade time of 0.5 the script begins with "@wait 0.5", ahead of any assignment that was
    // its first line.
    if (_metadata.WaitHideOnChoice) choice.onSelectScript.prepend(Format("@wait {0}\n", panel.FadeTime()));
    const QString name = Format("`{0}` on choice script", Id());
    Get<ScriptPlayer>().PlayOnSelectAsync(name, choice.onSelectScript, choice.autoPlay);
}

void ChoiceHandler::SaveState(StateMap& state, const QString& record) const {
    state.Set(record, _choices);
}

Task<> ChoiceHandler::LoadStateAsync(StateMap state, QString record) {
    const auto saved = state.Get<std::vector<ChoiceState>>(record).value_or(std::vector<ChoiceState>());
    // Equal means the same choices in the same order with the same fields. The buttons then stay
    // untouched, and a rollback within one branch point does not rebuild them.
    if (saved == _choices) return {};
    while (!_choices.empty()) RemoveChoice(_choices.back().id);
    for (const ChoiceState& choice : saved) AddChoice(choice);
    return {};
}

}  // namespace novel
