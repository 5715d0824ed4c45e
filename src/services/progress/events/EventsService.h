// The live events that the operators switch on by remote configuration: each may announce itself in a popup at the
// start of a run, a limited number of times per player, and with a banner in the reward menu. The service holds the
// list, counts how often each popup was shown (the counts travel with the global save) and loads the popups'
// templates, QML files of ours in the content folder "EventsPopups", and the banners' covers from "EventsBanners".
#pragma once

#include "novel/resources/ResourceLoader.h"
#include "services/foundation/ServiceWithRemoteConfig.h"
#include "services/progress/SpriteSource.h"

class ICustomSaves;

// The numbers are stored.
enum class EventButtonAction { OpenUrl, ShowPopup };
NAMED_ENUM(EventButtonAction, OpenUrl, ShowPopup)

struct EventDefinition {
    // Sent lower-cased as the analytics' event type.
    QString eventName;
    // The popup's template, and the key of its shown count: a new campaign takes a new alias.
    QString popupPrefabAlias;
    // Carried for the operators; nothing reads it.
    QString saveVariable;
    bool enabled = false;
    EventButtonAction buttonAction = EventButtonAction::ShowPopup;
    QString linkToGo;
    bool showInRewardMenu = false;
    bool showStartPopup = true;
    // Empty keeps the banner's own picture.
    QString bannerCoverAlias;
    QString titleLocKey;
    // Empty hides the description.
    QString descriptionLocKey;
    // Put into the description for "{[VALUE1]}" and "{[VALUE2]}".
    QString descriptionParam1;
    QString descriptionParam2;
    QString buttonLocKey;
    JSON_MEMBERS(eventName, popupPrefabAlias, saveVariable, enabled, buttonAction, linkToGo, showInRewardMenu,
                 showStartPopup, bannerCoverAlias, titleLocKey, descriptionLocKey, descriptionParam1, descriptionParam2,
                 buttonLocKey)
};

struct EventsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "EventsConfiguration";

    // In display order.
    QList<EventDefinition> events;
    // How often at most each popup alias is shown at the start of a run.
    int timesToShow = 3;
    JSON_MEMBERS(RemoteVariableID, events, timesToShow)
};

// A loaded popup template: its QML text, and the file it came from, against which its own references resolve.
struct EventTemplate {
    QByteArray source;
    QUrl url;
};

class EventsService : public ServiceWithRemoteConfig<EventsConfiguration> {
    Q_OBJECT
public:
    static constexpr auto kPopupsFolder = "EventsPopups";
    static constexpr auto kCoversFolder = "EventsBanners";

    EventsService(EventsConfiguration& configuration, RemoteValues remote, const Content& content, ICustomSaves& saves);

    // Takes the remote configuration, then preloads the templates of the start popups. The remote configuration may
    // arrive after the service has started; it is then taken, and preloaded for, once it does.
    Task<> InitializeServiceAsync() override;
    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;
    void DestroyService() override { ReleaseResources(); }

    // In configuration order.
    QList<EventDefinition> GetActiveEvents() const;
    QList<EventDefinition> GetActiveRewardMenuBanners() const;
    // The enabled events that take part in the start sequence.
    QList<EventDefinition> GetStartPopupEvents() const;
    // Enabled or not; none when no event has that alias.
    std::optional<EventDefinition> FindByAlias(const QString& popupAlias) const;

    int GetShownCount(const QString& popupAlias) const;
    // Both save locally, without waiting.
    void IncrementShownCount(const QString& popupAlias);
    void SetShownCount(const QString& popupAlias, int count);

    // An alias that is missing, or that would leave the templates' folder, is logged and gives nothing.
    Task<> PreloadPrefabsAsync(QStringList aliases);
    std::optional<EventTemplate> GetPrefab(const QString& alias) const;
    Task<std::optional<EventTemplate>> GetPrefabAsync(QString alias);
    bool IsLoaded(const QString& alias) const { return _templates.contains(alias); }
    void ReleaseResource(const QString& alias) { _templates.remove(alias); }
    void ReleaseResources() { _templates.clear(); }

    Task<novel::Picture> GetBannerCoverAsync(const QString& name) { return _covers.GetSpriteAsync(name); }

private:
    struct EventPopupData {
        QString popupAlias;
        int shownCount = 0;
        JSON_MEMBERS(popupAlias, shownCount)
    };
    struct GlobalState {
        QList<EventPopupData> eventPopupData;
        JSON_MEMBERS(eventPopupData)
    };

    EventPopupData& RecordOf(const QString& popupAlias);
    Task<> TakeConfiguration();

    RemoteValues _remote;
    ICustomSaves& _saves;
    novel::ResourceLoader _loader;
    SpriteSource _covers;
    QHash<QString, EventTemplate> _templates;
    GlobalState _state;
};
