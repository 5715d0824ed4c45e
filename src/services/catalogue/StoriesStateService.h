// Owns the story catalogue and the large still covers, and remembers whether the game was left inside an episode.
// Once it is initialised, story ids are unique, and every playable episode of a story that is out has its script.
#pragma once

#include "services/catalogue/StoriesStateConfiguration.h"
#include "services/foundation/ServiceWithCloudConfig.h"

class AppLifecycle;
namespace device {
class Device;
class Preferences;
}  // namespace device
namespace novel {
class ScriptManager;
}

class StoriesStateService : public ServiceWithCloudConfig<StoriesStateConfiguration> {
    Q_OBJECT
public:
    StoriesStateService(StoriesStateConfiguration& configuration, CloudConfigHolderService& delivery,
                        device::Device& device, AppLifecycle& lifecycle, novel::ScriptManager& scripts);

    Task<> InitializeServiceAsync() override;

    // The script name of the episode opened last on this device.
    QString LastOpenedEpisode() const;
    void SetLastOpenedEpisode(const QString& scriptName);
    bool AppQuitInEpisode() const;
    void SetAppQuitInEpisode(bool inEpisode);
    // By the device's clock; now when it is not known.
    QDateTime AppQuitDate() const;
    // The game was left inside `LastOpenedEpisode` no more than a day ago.
    bool HasEpisodeToResume() const;

    // Billboard covers, loading backgrounds and episode covers. No picture for a name that the content lacks.
    Task<novel::Picture> GetCoverAsync(const QString& coverName) { return _covers.LoadPictureAsync(coverName); }
    bool IsLoaded(const QString& coverName) const { return bool(_covers.LoadedPicture(coverName)); }
    void ReleaseResource(const QString& coverAlias) { _covers.Unload(coverAlias); }
    // Rounded covers always stay.
    void ReleaseResourcesWithException(const QString& exceptCover, bool releaseBillboardCovers);
    Task<> PreloadCoversAsync(QStringList covers);
    bool CoversPreloaded() const { return _coversPreloaded; }

    // The global save keeps an empty record of the catalogue, which nothing reads back.
    void SaveGlobalState(novel::StateMap& state) const override;

signals:
    void OnCoversPreloaded();

private:
    double HoursSinceQuit() const;
    void MarkLeaving();
    Task<> PreloadEpisodeToResumeAsync();
    void ValidateConfiguration();
    void LeaveOutEpisodesWithoutScripts();

    const Content& _content;
    device::Preferences& _preferences;
    AppLifecycle& _lifecycle;
    novel::ScriptManager& _scripts;
    novel::ResourceLoader _covers;
    bool _coversPreloaded = false;
};
