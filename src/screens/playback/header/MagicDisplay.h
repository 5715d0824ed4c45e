// The magic balance, for the story that has a currency of its own. Its scripts show it with "@showUI MagicDisplay".
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class Wallet;

class MagicDisplay : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int amount READ Amount NOTIFY changed)
public:
    explicit MagicDisplay(Wallet& wallet) : ManagedUI({.layer = novel::UILayer::StoryBar}), _wallet(wallet) {}
    void Start() override;

    int Amount() const;

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    Wallet& _wallet;
};
