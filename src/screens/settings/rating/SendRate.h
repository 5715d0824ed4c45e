// The rating that a story asks for at a point of its own (`@showUI SendRate` and a `@stop`). Four stars or more take
// the player to the app's page on the store and back to the story; fewer ask why, and leave the story stopped until the
// popup is closed. Closing plays the story on after the command that stopped it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class LoadUrl;
namespace device {
class Preferences;
}
namespace novel {
class ScriptPlayer;
}

class SendRate : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(int maxStars READ MaxStars CONSTANT)
    // The stars picked, 0 before the first.
    Q_PROPERTY(int starValue READ StarValue NOTIFY changed)
    // The star panel has given way to the one that asks why the rating is low.
    Q_PROPERTY(bool whySoLow READ WhySoLow NOTIFY changed)
public:
    static constexpr int kMaxStars = 5;
    // From this many stars on, the store is worth a visit.
    static constexpr int kStoreRating = 4;

    SendRate(LoadUrl& load, novel::ScriptPlayer& player, device::Preferences& preferences);

    static int MaxStars() { return kMaxStars; }
    int StarValue() const { return _starValue; }
    bool WhySoLow() const { return _whySoLow; }

    Q_INVOKABLE void SetStarValue(int stars);
    // The send button; nothing before a star is picked.
    Q_INVOKABLE void SendMaxRate();
    // The close button, and the back key: a skip, unless the player has rated.
    Q_INVOKABLE void Skip();
    // The follow-up panel's mail to support.
    Q_INVOKABLE void WriteToSupport();
    Q_INVOKABLE void OnCloseButtonClick();
    // The name is compared without surrounding blanks.
    void SendEvent(const QString& eventName);

signals:
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    // On the screen and at rest: what its buttons and the back key need.
    bool Answerable() const { return Visible() && Interactable(); }

    LoadUrl& _load;
    novel::ScriptPlayer& _player;
    device::Preferences& _preferences;
    int _starValue = 0;
    bool _whySoLow = false;
    // For as long as the popup lives, so that a story that asks twice hears of no skip after a rating.
    bool _isAppWasRated = false;
};
