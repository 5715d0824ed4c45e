// The block of a screen that shows whether the player's account is linked to a network, with a button for each
// network of the configuration. It refreshes when it is made, once the engine has started, when the language changes
// and when a scene is loaded; its host refreshes it when it shows. SocialSignInPanels makes it for its host.
#pragma once

#include "screens/account/SocialSignInButton.h"

class SocialSignInPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SocialSignInPanels makes it.")
    Q_PROPERTY(bool linked MEMBER _linked NOTIFY changed)
    // Some network's button shows, which none does outside the home scene: a host leaves out a panel without one.
    Q_PROPERTY(bool offered MEMBER _offered NOTIFY changed)
    Q_PROPERTY(QList<QObject*> buttons READ ButtonObjects CONSTANT)
public:
    SocialSignInPanel(SignInPlace place, const SignInParts& parts, QObject* parent);

    SignInPlace Place() const { return _place; }
    // The account is linked to some network.
    bool IsLinked() const { return _linked; }
    bool IsOffered() const { return _offered; }
    const std::vector<std::unique_ptr<SocialSignInButton>>& Buttons() const { return _buttons; }
    SocialSignInButton* Button(Socials social) const;

    void UpdateState();

signals:
    void changed();

private:
    QList<QObject*> ButtonObjects() const;

    const SignInPlace _place;
    const SignInParts& _parts;
    std::vector<std::unique_ptr<SocialSignInButton>> _buttons;
    bool _linked = false;
    bool _offered = false;
};
