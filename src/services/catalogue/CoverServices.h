// The small covers of story lists. Each folder is loaded whole at the start, so that a list need not wait for them.
#pragma once

#include "novel/resources/ResourceLoader.h"
#include "services/foundation/ServiceWithRemoteConfig.h"

template <class Config>
class CoverFolderService : public ServiceWithRemoteConfig<Config> {
public:
    CoverFolderService(Config& configuration, RemoteValues remote, const Content& content)
        : ServiceWithRemoteConfig<Config>(configuration, std::move(remote)),
          _covers(content, Config::DefaultPathPrefix) {}

    Task<> InitializeServiceAsync() override {
        co_await ServiceWithRemoteConfig<Config>::InitializeServiceAsync();
        co_await _covers.PreloadPicturesAsync(_covers.List(Content::kPictureEndings));
    }

    // No picture for a name that the content lacks.
    Task<novel::Picture> GetCoverAsync(const QString& coverName) { return _covers.LoadPictureAsync(coverName); }

private:
    novel::ResourceLoader _covers;
};

struct NovelCoversConfig : RemoteConfiguration {
    static constexpr auto kName = "NovelCoversConfig";
    static constexpr auto DefaultPathPrefix = "NovelCovers";
    JSON_MEMBERS(RemoteVariableID)
};

// The covers of story tiles, named by a story's `coverAlias`.
class NovelCoversService : public CoverFolderService<NovelCoversConfig> {
    Q_OBJECT
public:
    using CoverFolderService::CoverFolderService;
};

struct RoundedCoversConfig : RemoteConfiguration {
    static constexpr auto kName = "RoundedCoversConfig";
    static constexpr auto DefaultPathPrefix = "RoundedCovers";
    JSON_MEMBERS(RemoteVariableID)
};

// The gallery's covers, named by a story's `coverAlias` and "_256_rounded".
class RoundedCoversLoader : public CoverFolderService<RoundedCoversConfig> {
    Q_OBJECT
public:
    using CoverFolderService::CoverFolderService;
};
