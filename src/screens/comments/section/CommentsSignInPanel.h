// The sheet that slides up when a player who has signed in to neither Google nor Facebook goes to write a comment or
// a reply: writing needs an account of either. It signs in through the network's own sheet, which links the account
// to the player, and slides down once the attempt has ended, whatever its end; the next tap on an input opens it.
#pragma once

#include "core/Flow.h"
#include "services/foundation/Socials.h"
#include "ui/controls/BottomSheetPanel.h"

class PlayFabService;

class CommentsSignInPanel : public ui::BottomSheetPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comments section has one.")
    Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)
public:
    explicit CommentsSignInPanel(PlayFabService& playFab);

    bool IsBusy() const { return _signingIn.IsRunning(); }
    // "Google" or "Facebook"; Apple is not offered. One attempt at a time.
    Q_INVOKABLE void SignIn(const QString& network);
    void SignIn(Socials social);

signals:
    void busyChanged();

private:
    PlayFabService& _playFab;
    Flow _signingIn{[this] { emit busyChanged(); }};
};
