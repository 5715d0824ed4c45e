// Effects such as rain and confetti. One runs for as long as it is visible.
#pragma once

#include "novel/actors/ActorManager.h"
#include "novel/actors/stage/StageActor.h"

namespace novel {

// One entry of the configuration's map, where the key is the effect's id.
struct EffectMetadata {
    // One of the stage's effects, and the colours it draws with.
    QString Template;
    QStringList Colors = {"white"};
    JSON_MEMBERS(Template, Colors)
};

struct SpawnConfiguration {
    static constexpr auto kName = "SpawnConfiguration";
    double DefaultDuration = 0.4;
    QMap<QString, EffectMetadata> Metadata;
    JSON_MEMBERS(DefaultDuration, Metadata)
};

// Template and colours stay as they were at creation, hence CONSTANT. What can change later is the
// pose and visibility that it has from StageActor.
class SpawnedEffect : public StageActor {
    Q_OBJECT
    Q_PROPERTY(QString templateName READ TemplateName CONSTANT)
    Q_PROPERTY(QStringList colors READ Colors CONSTANT)
public:
    // The empty braces give the default pose: x and y at 50, the middle of the screen, at scale 1.
    SpawnedEffect(const QString& id, EffectMetadata metadata) : StageActor(id, {}), _metadata(std::move(metadata)) {}

    QString TemplateName() const { return _metadata.Template; }
    QStringList Colors() const { return _metadata.Colors; }

private:
    // A copy, so an effect that exists already does not follow later edits to the configuration.
    EffectMetadata _metadata;
};

class SpawnManager : public ActorManagerOf<SpawnedEffect> {
    Q_OBJECT
public:
    explicit SpawnManager(const SpawnConfiguration& configuration)
        : ActorManagerOf("Effects"), _configuration(configuration) {}

    bool IsConfigured(const QString& id) const override { return _configuration.Metadata.contains(id); }
    double DefaultDuration() const override { return _configuration.DefaultDuration; }

private:
    std::unique_ptr<Actor> CreateActor(const QString& id) override;

    // Held by reference: the configuration must outlive the manager.
    const SpawnConfiguration& _configuration;
};

}  // namespace novel
