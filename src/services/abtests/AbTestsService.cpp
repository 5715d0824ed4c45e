/*
 * Writes a variant for each configured test into a global variable, then removes the UIs that the
 * variant rules out. Lookups read the variable back and not the remote value, so a variant set by
 * hand is what callers see. Before the tests are applied, a lookup gives whatever the variable
 * already held.
 */
#include "services/abtests/AbTestsService.h"

#include "device/Device.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/StringExtensions.h"

AbTestsService::AbTestsService(AbTestsConfiguration& configuration, novel::Engine& engine,
                               IRemoteConfigManager& remoteConfig, novel::VariableManager& variables,
                               novel::UIManager& uis, StoriesStateService& stories, device::Device& device)
    : ServiceWithRemoteConfig(configuration, remoteConfig),
      _engine(engine),
      _remoteConfig(remoteConfig),
      _variables(variables),
      _uis(uis),
      _stories(stories),
      _debugBuild(device.debugBuild) {}

Task<> AbTestsService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    // Deferred because the removal of UIs needs them to be there already.
    _engine.WhenInitialized(this, [this] { ApplyTests(); });
}

QString AbTestsService::GetAbTestValue(const QString& key) const {
    for (const AbTestValue& test : Configuration().abTests) {
        // Either identifier matches, and the first matching test in the configuration wins.
        if (test.remoteConfigId == key || test.globalVariableId == key) {
            return _variables.GetVariableValue(test.globalVariableId);
        }
    }
    return {};
}

QString AbTestsService::GetAbTestValue(int storyId, int episodeId) const {
    for (const AbTestValue& test : Configuration().abTests) {
        if (test.storyId == storyId && test.episodeId == episodeId) {
            return _variables.GetVariableValue(test.globalVariableId);
        }
    }
    return {};
}

QString AbTestsService::CheckForNovelAbTest(int storyId, int episodeId) const {
    const EpisodePtr episode = _stories.Configuration().FindStory(storyId).FindEpisode(episodeId);
    if (!episode) return {};
    const QString name = StringExtensions::ToAnalyticsName(episode->Title());
    // Anything but exactly "v2" leaves the name plain, including the empty value of an episode
    // without a test.
    return GetAbTestValue(storyId, episodeId) == "v2" ? name + "_v2" : name;
}

void AbTestsService::ApplyTests() {
    for (const AbTestValue& test : Configuration().abTests) {
        // An inactive test is put back to its default even in a debug build with protection on.
        if (!test.isActive) {
            _variables.SetVariableValue(test.globalVariableId, test.defaultValue);
        } else if (!_debugBuild || !IsProtected(test)) {  // else a tester has chosen the variant by hand
            if (_engine.IsPlayingTest) return;
            const QString variant = _remoteConfig.GetValue(test.remoteConfigId, test.defaultValue);
            _variables.SetVariableValue(test.globalVariableId, variant);
        }
    }
    // A second pass, since the removal reads the variables that the first one writes.
    for (const AbTestValue& test : Configuration().abTests) {
        if (test.isUIAbTest) RemoveOtherVariant(test);
    }
    // Set before the signal, so that a slot asking Initialized() gets true.
    _initialized = true;
    emit OnInitializationFinished();
}

bool AbTestsService::IsProtected(const AbTestValue& test) const {
    // A value that does not parse as a boolean counts as unprotected.
    return ParseBool(_variables.GetVariableValue(ProtectionVariable(test))).value_or(false);
}

void AbTestsService::RemoveOtherVariant(const AbTestValue& test) {
    // Any other value, even an empty one, counts as the first variant and removes the UIs listed
    // in UIVariantB.
    const bool second = GetAbTestValue(test.globalVariableId) == "v2";
    for (const QString& name : second ? test.UIVariantA : test.UIVariantB) {
        _uis.RemoveUI(_uis.GetUI(name));
        if (_debugBuild) Log::Warning("Removing UI: " + name);
    }
}
