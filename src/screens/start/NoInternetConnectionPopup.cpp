/*
 * Reads the resource-failure flag each time the popup opens and keeps it for the view until the
 * next opening; a retry asks the network again and hides the popup if it is back.
 */
#include "screens/start/NoInternetConnectionPopup.h"

NoInternetConnectionPopup::NoInternetConnectionPopup(device::Reachability& network, novel::StateManager& state)
    : ManagedUI({.layer = novel::UILayer::System, .role = novel::StoryRole::Independent, .modal = true}),
      _network(network),
      _state(state) {}

void NoInternetConnectionPopup::CheckConnection() {
    if (_network.IsReachable()) Hide();
}

void NoInternetConnectionPopup::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    _mustReopen = _state.ResourceFailedToLoad;
    emit changed();
}
