// The settings' row that opens the referral programme in their place; leaving the programme leads back to them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace novel {
class ManagedUI;
class Navigator;
}  // namespace novel

class GameSettingsReferralButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    // `settings` is the screen that holds the row.
    GameSettingsReferralButton(const novel::Navigator& navigator, novel::ManagedUI& settings);

    Q_INVOKABLE void OnClick();

private:
    const novel::Navigator& _navigator;
    novel::ManagedUI& _settings;
};
