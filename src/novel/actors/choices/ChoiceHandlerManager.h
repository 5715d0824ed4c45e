// The choice handlers, and what analytics needs to know around a choice: the last one taken, and the line it answers.
#pragma once

#include "novel/actors/ActorManager.h"
#include "novel/actors/choices/ChoiceHandler.h"
#include "novel/resources/ResourceLoader.h"

namespace novel {

class ActorRegistry;

struct ChoiceHandlersConfiguration {
    static constexpr auto kName = "ChoiceHandlersConfiguration";
    QString DefaultHandlerId = "Buttons";
    double DefaultDuration = 0.25;
    QMap<QString, ChoiceHandlerMetadata> Metadata = {{"Buttons", {}}};
    // Where the button templates that a choice names by path are kept.
    LoaderConfiguration ButtonLoader{"ChoiceButtons"};
    JSON_MEMBERS(DefaultHandlerId, DefaultDuration, Metadata, ButtonLoader)
};

struct LastPrintedTextLine {
    int novelId = 0;
    int lineIndex = 0;
    JSON_MEMBERS(novelId, lineIndex)
};

class ChoiceHandlerManager : public ActorManagerOf<ChoiceHandler> {
    Q_OBJECT
public:
    ChoiceHandlerManager(const ChoiceHandlersConfiguration& configuration, ActorRegistry& registry, Content& content);

    const QString& DefaultHandlerId() const { return _configuration.DefaultHandlerId; }

    // The button templates of the choices, loaded as their scripts are preloaded and kept for the run.
    ResourceLoader& ButtonLoader() { return _buttonLoader; }

    // At most one for each novel. A reset keeps them; a load replaces them.
    const std::vector<LastPrintedTextLine>& LastPrintedTextLines() const { return _lastPrintedTextLines; }
    void UpdateLastPrintedTextLines(int novelId, int lineIndex);

    bool IsConfigured(const QString& id) const override { return _configuration.Metadata.contains(id); }
    double DefaultDuration() const override { return _configuration.DefaultDuration; }

    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;

signals:
    // Some panel shows a choice that has a price and is not bought yet.
    void OnPaidChoiceDisplayed();

private:
    std::unique_ptr<Actor> CreateActor(const QString& id) override;

    const ChoiceHandlersConfiguration& _configuration;
    ActorRegistry& _registry;
    ResourceLoader _buttonLoader;
    std::vector<LastPrintedTextLine> _lastPrintedTextLines;
};

}  // namespace novel
