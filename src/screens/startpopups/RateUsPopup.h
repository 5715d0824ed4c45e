// Asks for a rating on the app's store page, from a sheet at the bottom of the screen. It is a start popup: from the
// second launch on it shows on every other start that asks it, three times at most, and never again once the player
// went to rate.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/JsonRecord.h"
#include "novel/uis/ManagedUI.h"
#include "screens/shared/StartPopups.h"
#include "ui/controls/BottomSheetPanel.h"
#include "ui/widgets/LoadPlatformSpecificUrl.h"

namespace device {
class Preferences;
}

struct RateUsConfiguration {
    static constexpr auto kName = "RateUsConfiguration";
    // The app's page on the store, where a player rates it.
    QString storePageUrl;
    JSON_MEMBERS(storePageUrl)
};

class RateUsPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(ui::BottomSheetPanel* bottomSheet READ BottomSheet CONSTANT)
public:
    static constexpr int kMaxShownCount = 3;
    static constexpr auto kCompletedKey = "RateUsPopup.Completed";
    static constexpr auto kShownCountKey = "RateUsPopup.ShownCount";
    static constexpr auto kSessionsToShowKey = "RateUsPopup.SessionsToShow";

    RateUsPopup(device::Preferences& preferences, const RateUsConfiguration& configuration);

    bool CanBeShown() override;
    void Show() override;
    void Hide() override;
    // The rate-now button.
    Q_INVOKABLE void RateNow();
    // The maybe-later button and the back key.
    Q_INVOKABLE void Dismiss();

    ui::BottomSheetPanel* BottomSheet() { return &_bottomSheet; }

private:
    // The sheet has slid down, after a dismissal, a swipe or a tap on its dim area.
    void OnSheetClosed();

    device::Preferences& _preferences;
    LoadPlatformSpecificUrl _storePage;
    ui::BottomSheetPanel _bottomSheet;
};
