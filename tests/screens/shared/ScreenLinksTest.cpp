// Every interface through which a folder reaches a screen above it is implemented by that screen in the wired game. A
// screen that lost one would leave its callers finding nothing, and they skip what they meant to do without a word.
#include "../../services/ServicesTest.h"
#include "novel/uis/ContinueInputUI.h"
#include "novel/uis/Navigator.h"
#include "screens/account/DataPriorityUI.h"
#include "screens/currency/NotEnoughPopup.h"
#include "screens/ending/FinalStoryUI.h"
#include "screens/episode/EpisodeScreenUI.h"
#include "screens/exit/ExitPopup.h"
#include "screens/gallery/GalleryPopup.h"
#include "screens/home/MainMenuUI.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/insights/InsightsUI.h"
#include "screens/playback/header/InGameHeader.h"
#include "screens/shared/ConfirmationUI.h"
#include "screens/shared/loading/LoadingPanel.h"

namespace {

using ScreenLinksTest = ServicesTest;

// One row of the check: the screen found through an interface beside the screen that should be
// found. The name only labels a failure.
struct Link {
    const char* name;
    const novel::ManagedUI* implementer;
    const novel::ManagedUI* expected;
};

// Looks the screen up twice, by interface and by its own class. Both results are held as pointers
// to the common base ManagedUI, so they can be compared even though an interface may sit at
// another address within the object.
template <class Interface, class Screen>
Link LinkOf(const novel::Navigator& navigator, const char* name) {
    return {name, navigator.UIOf<Interface>(), navigator.Find<Screen>()};
}

TEST_F(ScreenLinksTest, EachInterfaceIsTheScreenItStandsFor) {
    Launch();
    const auto& navigator = game.Get<novel::Navigator>();
    // A new interface needs a row of its own here, or its loss goes unnoticed. Several rows share
    // a screen: MainMenuUI answers for three interfaces, while NotEnoughPopup, InsightsUI and
    // FinalStoryUI answer for two each.
    const Link links[] = {
        LinkOf<IStorySelection, MainMenuUI>(navigator, "story selection"),
        LinkOf<ILoadingPanel, LoadingPanel>(navigator, "loading panel"),
        LinkOf<IStoryHeader, InGameHeader>(navigator, "story header"),
        LinkOf<IDataPriorityUI, DataPriorityUI>(navigator, "data priority"),
        LinkOf<IPurchaseOffer, NotEnoughPopup>(navigator, "purchase offer"),
        LinkOf<IConfirmationDialog, ConfirmationUI>(navigator, "confirmation dialog"),
        LinkOf<INotEnoughPopup, NotEnoughPopup>(navigator, "not-enough popup"),
        LinkOf<IInsightsScreen, InsightsUI>(navigator, "insights screen"),
        LinkOf<IEndScreen, FinalStoryUI>(navigator, "end screen"),
        LinkOf<IEpisodeScreen, EpisodeScreenUI>(navigator, "episode screen"),
        LinkOf<IHomeScreen, MainMenuUI>(navigator, "home screen"),
        LinkOf<IExitPopup, ExitPopup>(navigator, "exit popup"),
        LinkOf<IFinalStoryUI, FinalStoryUI>(navigator, "final story"),
        LinkOf<IMainMenuUI, MainMenuUI>(navigator, "main menu"),
        LinkOf<INavigationBar, HomeUI>(navigator, "navigation bar"),
        LinkOf<IInsightsUI, InsightsUI>(navigator, "insights"),
        LinkOf<IGalleryTab, GalleryPopup>(navigator, "gallery tab"),
        LinkOf<novel::ContinueInputUI, novel::ContinueInputUI>(navigator, "story input"),
    };
    for (const auto& [name, implementer, expected] : links) {
        // Has to stand beside the comparison: if neither lookup found anything, two null pointers
        // would be equal and the row would pass.
        EXPECT_NE(expected, nullptr) << name;
        EXPECT_EQ(implementer, expected) << name;
    }
}

}  // namespace
