/*
 * Lets one share run at a time and captures the frame only after the view has had a frame to
 * react.
 */
#include "screens/achievements/AchieveShare.h"

#include "core/Clock.h"
#include "ui/images/ScreenCapture.h"

Task<> AchieveShare::ShareAsync(Achieve achieve, QPointer<QQuickItem> screenShotFrame) {
    const auto busy = _flow.TryEnter();
    if (!busy || !screenShotFrame) co_return;
    _sharing = true;
    emit changed();
    co_await EndOfFrame();  // the buttons have left the screen
    // The item may be destroyed during the wait, which leaves the QPointer null.
    if (screenShotFrame) _achievements.ShareAchieveWithScreenShot(achieve, CaptureItem(*screenShotFrame));
    _sharing = false;
    emit changed();
}
