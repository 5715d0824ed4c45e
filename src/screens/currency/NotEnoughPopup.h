// Says how much is missing for a price. Its request is saved with the story.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/currency/INotEnoughPopup.h"

class Wallet;

class NotEnoughPopup : public INotEnoughPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // With markup.
    Q_PROPERTY(QString header READ Header NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool forKeys READ ForKeys NOTIFY changed)
public:
    explicit NotEnoughPopup(const Wallet& wallet)
        : INotEnoughPopup({.layer = novel::UILayer::Popup, .modal = true}), _wallet(wallet) {}

    const QString& Header() const { return _header; }
    QString Icon() const;
    bool ForKeys() const { return _popupData.TypeToBuy == CurrencyType::Keys; }

    using INotEnoughPopup::Show;
    void Show(const NotEnoughPopupData& data) override;
    Q_INVOKABLE void OnDenyButtonClick();
    void HidePopup(bool isChoiceBought);

    void SerializeState(novel::StateMap& state) const override;
    Task<> DeserializeState(novel::StateMap state) override;

signals:
    void changed();

private:
    CurrencyType ShortCurrency() const;
    void SetPopupText();
    void SendEvent(const char* diamondsEvent, const char* keysEvent) const;

    const Wallet& _wallet;
    NotEnoughPopupData _popupData;
    QString _header;
};
