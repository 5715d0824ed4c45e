// The whole game on its built-in content, started without a window.
#pragma once

#include "drive/SteppedGame.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/foundation/IRemoteConfigManager.h"
#include "services/player/StoriesStateExtensions.h"
#include "support/Testing.h"

class LibraryTest : public testing::Test {
protected:
    LibraryTest() {
        game.clock.AdvanceUntil([this] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        StartAnalytics();
        Await(game.TheGame().Engine().InitializeAsync());
        game.Device().scenes.Load("Home");
        game.clock.Advance(1);
    }

    static const StoriesStateConfiguration& Catalogue() { return StoriesStateExtensions::Catalogue(); }

    static QList<EpisodePtr> PlayableEpisodes(const Story& story) {
        QList<EpisodePtr> episodes = story.isComingSoon ? QList<EpisodePtr>() : story.episodes;
        episodes.removeIf([](const EpisodePtr& episode) { return !episode->IsPlayable(); });
        return episodes;
    }

    // Every term of the content's files, with all the languages that it has there. A term is in one file only: the
    // game would show whichever file is read first, and a later edit of the other copy would change nothing.
    device::TermSource AllTerms() {
        const Content& content = game.Device().content;
        device::TermSource all;
        for (const QString& name : content.List("Terms", {"json"})) {
            const device::TermSource source = device::ReadTermSource(content.Find("Terms/" + name, {"json"}));
            for (auto term = source.cbegin(); term != source.cend(); ++term) {
                EXPECT_FALSE(all.contains(term.key())) << (term.key() + " is in a second file, " + name).toStdString();
                all.insert(term.key(), term.value());
            }
        }
        return all;
    }

    SteppedGame game;
};
