/*
 * Creates the configured printers and keeps the id of the default one, which is reset, saved and
 * loaded together with the base manager's state.
 */
#include "novel/actors/printers/TextPrinterManager.h"

#include "novel/actors/ActorRegistry.h"

namespace novel {
namespace {

const QString kDefaultPrinterRecord = "TextPrinterManager.DefaultPrinterId";

}  // namespace

TextPrinterManager::TextPrinterManager(const TextPrintersConfiguration& configuration, ActorRegistry& registry)
    : ActorManagerOf("Printers"),
      _configuration(configuration),
      _registry(registry),
      _defaultPrinterId(configuration.DefaultPrinterId) {}

std::unique_ptr<Actor> TextPrinterManager::CreateActor(const QString& id) {
    // The panel class comes from the metadata, so an id without an entry cannot be created.
    if (!IsConfigured(id)) throw Error(Format("unknown printer '{0}'", id));
    const TextPrinterMetadata metadata = _configuration.Metadata[id];
    return std::make_unique<TextPrinter>(id, metadata, _registry.printerPanels.Create(metadata.Panel, id, metadata));
}

void TextPrinterManager::ResetService() {
    ActorManager::ResetService();
    // Undoes what SetDefaultPrinterId has set.
    _defaultPrinterId = _configuration.DefaultPrinterId;
}

void TextPrinterManager::SaveServiceState(StateMap& state) const {
    ActorManager::SaveServiceState(state);
    state.Set(kDefaultPrinterRecord, _defaultPrinterId);
}

Task<> TextPrinterManager::LoadServiceStateAsync(StateMap state) {
    // A state without this record brings back the configured default, not the id that was in use
    // before loading.
    _defaultPrinterId = state.Get<QString>(kDefaultPrinterRecord).value_or(_configuration.DefaultPrinterId);
    return ActorManager::LoadServiceStateAsync(std::move(state));
}

}  // namespace novel
