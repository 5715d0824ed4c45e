// The cheat menu's other tools: a heart of the heart hunt found or all of them forgotten, the tutorials shown again,
// and the not-enough popups of keys and of diamonds opened for one of each.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/debug/cheat/CheatSection.h"
#include "services/foundation/CurrencyType.h"

class PlayerProfileService;
namespace novel {
class Navigator;
}

class CheatOtherTools : public CheatSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    CheatOtherTools(const novel::Navigator& navigator, PlayerProfileService& profile);

    Q_INVOKABLE void PlusHeart();
    Q_INVOKABLE void ResetAllHearts();
    Q_INVOKABLE void ResetTutors();
    Q_INVOKABLE void ShowNotEnoughKeys() { ShowNotEnough(CurrencyType::Keys); }
    Q_INVOKABLE void ShowNotEnoughDiamonds() { ShowNotEnough(CurrencyType::Diamonds); }

private:
    void ShowNotEnough(CurrencyType currency);

    const novel::Navigator& _navigator;
    PlayerProfileService& _profile;
};
