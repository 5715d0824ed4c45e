#include "screens/leagues/board/LeaderboardsPopup.h"

LeaderboardsPopup::LeaderboardsPopup()
    : ManagedUI({.layer = novel::UILayer::Screen, .role = novel::StoryRole::Independent, .modal = true}) {}

void LeaderboardsPopup::Show() {
    ManagedUI::Show();
}

void LeaderboardsPopup::CloseLeaderboards() {
    Hide();
}
