// One network's button of a sign-in panel: it signs the player's account in to the network, linking the two, or out
// of it. It is offered on the home scene only, never for Apple, and only while the account is linked to no other
// network. While a sign-in runs the screens take no input.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>

#include "core/Flow.h"
#include "screens/account/SignInParts.h"
#include "ui/widgets/InputBlockerUI.h"

class SocialSignInPanel;

class SocialSignInButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its panel makes it.")
    // "Google" or "Facebook".
    Q_PROPERTY(QString network READ NetworkName CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    // The account is linked to this network: the sign-out control shows.
    Q_PROPERTY(bool linked MEMBER _linked NOTIFY changed)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
public:
    SocialSignInButton(Socials social, const SignInParts& parts, SocialSignInPanel& panel);

    Socials Social() const { return _social; }
    bool IsShown() const { return _shown; }
    bool IsLinked() const { return _linked; }
    const QString& Text() const { return _text; }
    bool IsBusy() const { return _working.IsRunning(); }

    void UpdateState();
    // Nothing while the account is linked to this network, or while the button is at work.
    Q_INVOKABLE void SignIn();
    Q_INVOKABLE void SignOut();

signals:
    void changed();

private:
    QString NetworkName() const { return EnumName(_social); }
    QString Icon() const;
    // Called back however the attempt ended.
    PlayFabService::Callback AfterwardsDo(void (SocialSignInButton::*then)());
    void AfterSignIn();
    void Refresh();
    void SendEvent(const QString& eventName, const QString& firstLaunch) const;
    bool IsFirstLaunch() const;

    const Socials _social;
    const SignInParts& _parts;
    SocialSignInPanel& _panel;
    Flow _working{[this] { emit changed(); }};
    std::optional<InputBlockerUI::Hold> _loading;
    bool _shown = false;
    bool _linked = false;
    QString _text;
};
