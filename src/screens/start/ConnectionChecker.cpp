/*
 * Stops time while the network is out of reach before the engine is initialized, and shows a popup
 * when it is out of reach afterwards. Check works out the whole state afresh each time, so its
 * callers need no order.
 */
#include "screens/start/ConnectionChecker.h"

#include "core/Clock.h"
#include "novel/uis/UIManager.h"
#include "screens/start/NoInternetConnectionPopup.h"

ConnectionChecker::ConnectionChecker(novel::Engine& engine, device::Reachability& network,
                                     novel::Later<novel::UIManager> uis)
    : _engine(engine), _network(network), _uis(std::move(uis)) {
    connect(&network, &device::Reachability::OnChanged, this, &ConnectionChecker::Check);
    connect(&engine, &novel::Engine::OnInitializationFinished, this, &ConnectionChecker::Check);
    // The network may be out of reach already, with no change to come that would tell.
    Check();
}

void ConnectionChecker::Check() {
    const bool offline = !_network.IsReachable();
    const bool hold = offline && !_engine.Initialized();
    // The old value is compared as the new one is stored, so the time scale is set only when the
    // hold begins or ends.
    if (std::exchange(_holdingStart, hold) != hold) {
        Clock::Current().SetTimeScale(hold ? 0 : 1);
        emit changed();
    }
    if (!offline || hold) return;
    if (auto* popup = _uis->GetUI<NoInternetConnectionPopup>()) popup->Show();
}
