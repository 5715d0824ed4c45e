// Says how much is missing for a price. Its request is saved with the story.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "screens/currency/INotEnoughPopup.h"
#include "services/analytics/AnalyticsLinks.h"

class Wallet;
class ZodiacInsightsService;
namespace novel {
class Navigator;
}

class NotEnoughPopup : public INotEnoughPopup, public IPurchaseOffer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // With markup.
    Q_PROPERTY(QString header READ Header NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool forKeys READ ForKeys NOTIFY changed)
public:
    NotEnoughPopup(const Wallet& wallet, const novel::Navigator& navigator, const ZodiacInsightsService& insights)
        : INotEnoughPopup({.layer = novel::UILayer::Popup, .modal = true}),
          _wallet(wallet),
          _navigator(navigator),
          _insights(insights) {}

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
    // Where the player meets the popup, for the events.
    QString Origin() const;
    // The message for what the currency is for.
    QString MessageTerm(CurrencyType currency) const;
    void SetPopupText();
    void SendEvent(const char* diamondsEvent, const char* keysEvent) const;

    const Wallet& _wallet;
    const novel::Navigator& _navigator;
    const ZodiacInsightsService& _insights;
    NotEnoughPopupData _popupData;
    QString _header;
};
