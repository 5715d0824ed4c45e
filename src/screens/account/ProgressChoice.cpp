/*
 * Puts one question at a time and completes a shared task with the answer. AskAsync opens it,
 * selecting changes the pending priority, and ApplyData closes it and releases those who wait.
 */
#include "screens/account/ProgressChoice.h"

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/Constants.h"

Task<DataPriority> ProgressChoice::AskAsync() {
    if (!std::exchange(_open, true)) {
        // Each question needs a fresh source, as the previous one has already been given its
        // result. The question is open by now, without which SelectPriority would ignore the
        // reset.
        _answer = CompletionSource<DataPriority>();
        SelectPriority(DataPriority::None);
        SendEvent(CommonEventsData::DataPriorityPopupShownEvent);
    }
    return _answer.GetTask();
}

void ProgressChoice::SelectPriority(DataPriority priority) {
    if (!_open) return;
    _dataPriority = priority;
    emit changed();
}

void ProgressChoice::ApplyData() {
    if (!_open || _dataPriority == DataPriority::None) return;
    // Closed before the answer goes out, so that a further call returns above and the result is
    // set once.
    _open = false;
    emit changed();
    SendEvent(CommonEventsData::DataPriorityPopupApplyEvent);
    _answer.SetResult(_dataPriority);
}

void ProgressChoice::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    if (_dataPriority != DataPriority::None) {
        parameters.Set(CommonEventsData::DataTypeProp, EnumName(_dataPriority).toLower());
    }
    const bool signingIn = _occasion == Occasion::SignIn;
    if (signingIn) EventValues::AddBalances(parameters);
    parameters.Set(CommonEventsData::FromProp, signingIn ? Constants::Settings : Constants::AppLaunch);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
