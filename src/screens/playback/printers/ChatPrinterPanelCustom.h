// A chat that gives the reader `ChoiceTimer` seconds to reply, and then takes the default choice.
// A countdown belongs to one set of replies: it ends with them, and so never reaches a later choice.
#pragma once

#include "screens/playback/printers/ChatPrinterPanel.h"

class ChatPrinterPanelCustom : public ChatPrinterPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool timerActive MEMBER _timerActive NOTIFY timerChanged)
    // The share of the time that has passed.
    Q_PROPERTY(double timerFill MEMBER _timerFill NOTIFY timerChanged)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY timerChanged)
public:
    using ChatPrinterPanel::ChatPrinterPanel;

    void ResetTimer();

signals:
    void OnTimerFinished(int defaultChoice);
    void timerChanged();

protected:
    void HandleChoiceVisibilityChanged(novel::ChoicePanel& replies, bool visible) override;

private:
    Task<> CountDownAsync();
    int SecondsLeft() const;

    Tween _timer;
    double _timerFill = 0;
    bool _timerActive = false;
};
