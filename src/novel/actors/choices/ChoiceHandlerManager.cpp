/*
 * Builds each choice handler together with its panel, and remembers the last printed line of each
 * novel. The metadata names both classes and the registry creates them; the panel is wired to this
 * manager before the handler takes it over. The remembered lines are saved under a record of their
 * own, beside those of the handlers.
 */
#include "novel/actors/choices/ChoiceHandlerManager.h"

#include "novel/actors/ActorRegistry.h"

namespace novel {
namespace {

const QString kRecord = "ChoiceHandlerManager.GameState";

struct Record {
    std::vector<LastPrintedTextLine> LastPrintedTextLines;
    JSON_MEMBERS(LastPrintedTextLines)
};

}  // namespace

// The configuration and the registry are held by reference, so both must outlive the manager.
ChoiceHandlerManager::ChoiceHandlerManager(const ChoiceHandlersConfiguration& configuration, ActorRegistry& registry,
                                           Content& content)
    : ActorManagerOf("ChoiceHandlers"),
      _configuration(configuration),
      _registry(registry),
      _buttonLoader(content, configuration.ButtonLoader.PathPrefix) {}

std::unique_ptr<Actor> ChoiceHandlerManager::CreateActor(const QString& id) {
    // Must come before the lookup: on a const map, an unknown id would quietly give default
    // metadata.
    if (!IsConfigured(id)) {
        throw Error(Format(
            "Failed to load `{0}` choice handler resource object. Make sure the handler is correctly configured.", id));
    }
    const ChoiceHandlerMetadata metadata = _configuration.Metadata[id];
    auto handler = _registry.choiceHandlers.Create(metadata.Implementation, id, metadata);
    try {
        auto panel = _registry.choicePanels.Create(metadata.Panel, id, metadata);
        connect(panel.get(), &ChoicePanel::OnPaidChoiceDisplayed, this, &ChoiceHandlerManager::OnPaidChoiceDisplayed);
        handler->Initialize(std::move(panel));
    } catch (const std::exception& error) {
        Log::Error(ToText(error));
        // Initialize may fail after the panel went to the UIManager, and Dispose takes it out
        // again. If no panel was adopted, PanelActor's Dispose does nothing.
        handler->Dispose();
        throw Error(
            Format("Failed to initialize `{0}` choice handler actor: choice panel UI instantiation failed.", id));
    }
    return handler;
}

void ChoiceHandlerManager::UpdateLastPrintedTextLines(int novelId, int lineIndex) {
    const auto found = std::ranges::find(_lastPrintedTextLines, novelId, &LastPrintedTextLine::novelId);
    if (found == _lastPrintedTextLines.end()) {
        _lastPrintedTextLines.push_back({novelId, lineIndex});
    } else {
        found->lineIndex = lineIndex;
    }
}

void ChoiceHandlerManager::SaveServiceState(StateMap& state) const {
    ActorManager::SaveServiceState(state);
    state.Set(kRecord, Record{_lastPrintedTextLines});
}

Task<> ChoiceHandlerManager::LoadServiceStateAsync(StateMap state) {
    // Read before `state` is moved into the base call. A save without the record leaves the list
    // empty.
    _lastPrintedTextLines = state.Get<Record>(kRecord).value_or(Record()).LastPrintedTextLines;
    return ActorManager::LoadServiceStateAsync(std::move(state));
}

}  // namespace novel
