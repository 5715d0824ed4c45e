// Asks at the start whose progress to keep, when the account's differs from this device's. An overlay.
#pragma once

#include "screens/account/ProgressChoice.h"

class DataDifferenceAlert : public QObject, public IDataDifferenceAlert {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ProgressChoice* choice READ Choice CONSTANT)
public:
    ProgressChoice* Choice() { return &_choice; }

    Task<bool> IsRemotePriority() override {
        if (!_answer) _answer = _choice.AskAsync();
        const DataPriority chosen = co_await *_answer;
        co_return chosen == DataPriority::Remote;
    }

private:
    ProgressChoice _choice{ProgressChoice::Occasion::AppLaunch};
    std::optional<Task<DataPriority>> _answer;
};
