/*
 * Prepares the loader for delivered assets and, once the engine is initialised, replaces the
 * engine's background and character configurations with the delivered ones. An asset that cannot
 * be had leaves the engine's own in place.
 */
#include "services/foundation/CloudConfigHolderService.h"

#include "novel/actors/stage/BackgroundManager.h"
#include "novel/actors/stage/CharactersConfiguration.h"

Task<> CloudConfigHolderService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    // GetConfiguration dereferences the loader unchecked, so it must not be called before this
    // line has run.
    _loader.emplace(_engine.GetContent(), Configuration().Loader.PathPrefix);
    _engine.WhenInitialized(this, [this] { UpdateCoreConfigurationsAsync(); });
}

Task<> CloudConfigHolderService::UpdateCoreConfigurationsAsync() {
    const auto backgrounds = co_await GetConfiguration<novel::BackgroundsConfiguration>();
    const auto characters = co_await GetConfiguration<novel::CharactersConfiguration>();
    // Assigned only after both loads have ended; each stands alone, so one may be replaced without
    // the other.
    if (backgrounds) _engine.Configuration<novel::BackgroundsConfiguration>() = *backgrounds;
    if (characters) _engine.Configuration<novel::CharactersConfiguration>() = *characters;
}

// Reading ignores unknown members, so another kind's asset would pass for an empty one of this kind.
void CloudConfigHolderService::CheckKind(const JsonIn& asset, std::string_view members) {
    if (asset.IsObject()) {
        if (asset.MemberCount() == 0) return;
        while (!members.empty()) {
            // One known member name is enough, so an asset may leave out the others. An empty
            // object passes above, while an array or a plain value fails.
            if (asset.Member(detail::NextMemberName(members))) return;
        }
    }
    asset.Fail("the asset is of another kind");
}
