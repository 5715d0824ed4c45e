// Asks for the address at which the player would like an answer, and opens their feedback as a mail to support. It is
// a start popup that never asks to be shown: only a story can show it, and what it stores is read by nothing.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/shared/StartPopups.h"

class ICustomSaves;
class LoadUrl;
namespace device {
class Preferences;
}

class FeedbackPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(bool addressValid READ AddressValid NOTIFY addressChanged)
public:
    FeedbackPopup(LoadUrl& load, device::Preferences& preferences, ICustomSaves& saves);

    bool CanBeShown() override { return false; }

    // On every change of the address field.
    Q_INVOKABLE void SetAddress(const QString& address);
    // The process button can be pressed, and shows its highlight.
    bool AddressValid() const { return IsValidAddress(_address); }
    // No whitespace, and one at sign with something before it and a dotted name after it.
    static bool IsValidAddress(const QString& address);

    Q_INVOKABLE void OnMailButtonClick();
    Q_INVOKABLE void OnCloseButtonClick();
    Q_INVOKABLE void OnMaybeLaterClick();

signals:
    void addressChanged();
    // Each showing starts with an empty field.
    void cleared();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    // Sets when the popup may be offered again, and keeps that in the global save on this device.
    void Postpone(int launches);

    LoadUrl& _load;
    device::Preferences& _preferences;
    ICustomSaves& _saves;
    QString _address;
};
