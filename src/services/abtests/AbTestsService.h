// Turns remote values into one global variable for each A/B test, and removes the UIs of the variant not given.
// The tests are applied once the engine has finished, after the managed UIs have started.
#pragma once

#include "services/foundation/ServiceWithRemoteConfig.h"

class StoriesStateService;
namespace device {
class Device;
}
namespace novel {
class UIManager;
class VariableManager;
}  // namespace novel

struct AbTestValue {
    QString remoteConfigId;
    QString globalVariableId;
    QString defaultValue;
    bool isActive = false;
    bool isNovelAbTest = false;
    bool isUIAbTest = false;
    int storyId = 0;
    int episodeId = 0;
    QStringList UIVariantA;
    QStringList UIVariantB;
    JSON_MEMBERS(remoteConfigId, globalVariableId, defaultValue, isActive, isNovelAbTest, isUIAbTest, storyId,
                 episodeId, UIVariantA, UIVariantB)
};

struct AbTestsConfiguration : RemoteConfiguration {
    static constexpr auto kName = "AbTestsConfiguration";
    QList<AbTestValue> abTests;
    JSON_MEMBERS(RemoteVariableID, abTests)
};

class AbTestsService : public ServiceWithRemoteConfig<AbTestsConfiguration> {
    Q_OBJECT
public:
    AbTestsService(AbTestsConfiguration& configuration, novel::Engine& engine, IRemoteConfigManager& remoteConfig,
                   novel::VariableManager& variables, novel::UIManager& uis, StoriesStateService& stories,
                   device::Device& device);

    Task<> InitializeServiceAsync() override;
    bool Initialized() const { return _initialized; }

    // The variant, usually "v1" or "v2", by the test's remote key or variable name. Empty when there is no such test.
    QString GetAbTestValue(const QString& key) const;
    QString GetAbTestValue(int storyId, int episodeId) const;
    // The episode's name as analytics report it, with "_v2" for that variant. Empty for an unknown episode.
    QString CheckForNovelAbTest(int storyId, int episodeId) const;

    // The variable with which a tester keeps a test's variant: while it reads as true, a debug build's start leaves
    // the test's variable as it is.
    static QString ProtectionVariable(const AbTestValue& test) { return test.globalVariableId + "_DoNotOverWrite"; }
    bool IsProtected(const AbTestValue& test) const;

signals:
    void OnInitializationFinished();

private:
    void ApplyTests();
    void RemoveOtherVariant(const AbTestValue& test);

    novel::Engine& _engine;
    IRemoteConfigManager& _remoteConfig;
    novel::VariableManager& _variables;
    novel::UIManager& _uis;
    StoriesStateService& _stories;
    const bool _debugBuild;
    bool _initialized = false;
};
