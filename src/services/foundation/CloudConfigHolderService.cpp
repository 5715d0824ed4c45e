#include "services/foundation/CloudConfigHolderService.h"

Task<> CloudConfigHolderService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    _loader.emplace(_engine.GetContent(), Configuration().Loader.PathPrefix);
}

// Reading ignores unknown members, so another kind's asset would pass for an empty one of this kind.
void CloudConfigHolderService::CheckKind(const JsonIn& asset, std::string_view members) {
    if (asset.IsObject()) {
        if (asset.MemberCount() == 0) return;
        while (!members.empty()) {
            if (asset.Member(detail::NextMemberName(members))) return;
        }
    }
    asset.Fail("the asset is of another kind");
}
