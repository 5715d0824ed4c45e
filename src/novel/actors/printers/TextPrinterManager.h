// The text printers, and which of them takes the lines that name none.
#pragma once

#include "novel/actors/ActorManager.h"
#include "novel/actors/printers/TextPrinter.h"

namespace novel {

class ActorRegistry;

struct TextPrintersConfiguration {
    static constexpr auto kName = "TextPrintersConfiguration";
    QString DefaultPrinterId = "Dialogue";
    double DefaultDuration = 0.25;
    // Seconds for each character, at speed 1.
    double RevealDelay = 0.02;
    QMap<QString, TextPrinterMetadata> Metadata = {{"Dialogue", {}}};
    JSON_MEMBERS(DefaultPrinterId, DefaultDuration, RevealDelay, Metadata)
};

class TextPrinterManager : public ActorManagerOf<TextPrinter> {
    Q_OBJECT
public:
    TextPrinterManager(const TextPrintersConfiguration& configuration, ActorRegistry& registry);

    const QString& DefaultPrinterId() const { return _defaultPrinterId; }
    void SetDefaultPrinterId(const QString& id) { _defaultPrinterId = id; }
    // Seconds for each character. A speed of 0 or less reveals at once.
    double RevealDelayAt(double speed) const { return speed > 0 ? _configuration.RevealDelay / speed : 0; }

    bool IsConfigured(const QString& id) const override { return _configuration.Metadata.contains(id); }
    double DefaultDuration() const override { return _configuration.DefaultDuration; }

    void ResetService() override;
    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;

private:
    std::unique_ptr<Actor> CreateActor(const QString& id) override;

    const TextPrintersConfiguration& _configuration;
    ActorRegistry& _registry;
    QString _defaultPrinterId;
};

}  // namespace novel
