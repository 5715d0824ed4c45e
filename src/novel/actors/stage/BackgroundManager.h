// The backgrounds: pictures that fill the screen. A story has one, unless it names further layers.
#pragma once

#include "novel/actors/ActorManager.h"
#include "novel/actors/stage/StageActor.h"
#include "novel/resources/ResourceLoader.h"

namespace novel {

// BackgroundActor reads just the path prefix of Loader, as the folder of its pictures, and hands
// Depth to the stage actor.
struct BackgroundMetadata {
    LoaderConfiguration Loader{"Backgrounds"};
    // For comparison, CharacterActor stands at depth 50.
    double Depth = 100;
    JSON_MEMBERS(Loader, Depth)
};

struct BackgroundsConfiguration {
    static constexpr auto kName = "BackgroundsConfiguration";
    QString MainId = "Main";
    double DefaultDuration = 0.5;
    // Used whole for an id that Metadata lacks. An entry there takes its place; CreateActor does
    // not merge the two.
    BackgroundMetadata DefaultMetadata;
    QMap<QString, BackgroundMetadata> Metadata;
    JSON_MEMBERS(MainId, DefaultDuration, DefaultMetadata, Metadata)
};

// Its appearance is the name of a picture.
class BackgroundActor : public StageActor {
    Q_OBJECT
public:
    BackgroundActor(const QString& id, const BackgroundMetadata& metadata, const Content& content);
    Task<> ChangeAppearanceAsync(QString appearance, double seconds) override;

private:
    // A reference, so the content has to outlive the actor; the folder is a copy.
    const Content& _content;
    QString _folder;
};

class BackgroundManager : public ActorManagerOf<BackgroundActor> {
    Q_OBJECT
public:
    BackgroundManager(const BackgroundsConfiguration& configuration, Content& content);

    const QString& MainId() const { return _configuration.MainId; }
    bool IsConfigured(const QString& id) const override;
    double DefaultDuration() const override { return _configuration.DefaultDuration; }

private:
    std::unique_ptr<Actor> CreateActor(const QString& id) override;

    // Read again at each call and not copied, so it has to outlive the manager.
    const BackgroundsConfiguration& _configuration;
    const Content& _content;
};

}  // namespace novel
