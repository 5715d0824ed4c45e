// Asks whose progress to keep after a sign-in with an account that belongs to another player.
#pragma once

#include "novel/uis/ManagedUI.h"
#include "screens/account/ProgressChoice.h"

class DataPriorityUI : public novel::ManagedUI, public IDataPriorityUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ProgressChoice* choice READ Choice CONSTANT)
public:
    DataPriorityUI()
        : ManagedUI({.layer = novel::UILayer::Overlay, .role = novel::StoryRole::Independent, .modal = true}) {}

    ProgressChoice* Choice() { return &_choice; }

    Task<DataPriority> ChooseAsync() override {
        Show();
        const DataPriority chosen = co_await _choice.AskAsync();
        Hide();
        co_return chosen;
    }

private:
    ProgressChoice _choice{ProgressChoice::Occasion::SignIn};
};
