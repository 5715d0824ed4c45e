/*
 * Runs the launch steps straight through, before the engine is initialised, so what needs an
 * initialised engine is put off to a WhenInitialized callback. The raised launch count is stored
 * first and decides whether the system's language is adopted.
 */
#include "screens/start/Starter.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/resources/LocalizationManager.h"
#include "services/foundation/Constants.h"
#include "services/player/ICustomSaves.h"
#include "ui/debug/DebugConsole.h"

namespace {

struct BundleVersionState {
    static constexpr auto kName = "BundleVersionSO";
    QString BuildVersion;
    QString JenkinsBuildNumber;
    JSON_MEMBERS(BuildVersion, JenkinsBuildNumber)
};

void NoteBuildNumber(novel::Engine& engine, device::Preferences& preferences) {
    const QString number = engine.Configuration<BundleVersionState>().JenkinsBuildNumber;
    Log::Info("Jenkins Build#: " + number);
    preferences.SetString("JenkinsBuildNumber", number);
}

void AdoptSystemLanguage(novel::Engine& engine, device::Device& device) {
    const QString language = device.info.language;
    // Nothing to adopt for the source language or for one the terms do not have.
    if (language == novel::LocalizationManager::kSourceLocale || !device::Terms::Languages().contains(language)) return;
    device.terms.SetLanguage(language);
    // The language is captured by value, as this function may have returned by the time the
    // callback runs.
    engine.WhenInitialized(&engine, [&engine, language] {
        engine.Get<novel::LocalizationManager>().SelectLocale(language);
        engine.Get<ICustomSaves>().SaveAsync();
    });
}

}  // namespace

void RunStarter(novel::Engine& engine, device::Device& device) {
    // A stored 0 makes this launch 1, the one that adopts the language.
    const int launches = device.preferences.GetInt(Constants::LaunchesCount) + 1;
    device.preferences.SetInt(Constants::LaunchesCount, launches);
    if (device.debugBuild) engine.Get<ui::DebugConsole>().Start();
    NoteBuildNumber(engine, device.preferences);
    if (launches <= 1) AdoptSystemLanguage(engine, device);
}
