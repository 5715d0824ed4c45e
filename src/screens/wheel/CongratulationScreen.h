// The panel that shows what a spin won. It fades in after a delay, so that the won sector is seen first, and takes
// input only once it is fully shown. Its close button fades it out and then raises `Close`, once.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/Tween.h"
#include "services/foundation/CurrencyType.h"

class CongratulationScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the fortune wheel.")
    Q_PROPERTY(double alpha READ Alpha NOTIFY alphaChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)
    Q_PROPERTY(QString rewardAmountText READ RewardAmountText NOTIFY changed)
    Q_PROPERTY(bool diamondsGroup READ DiamondsGroup NOTIFY changed)
    Q_PROPERTY(bool keysGroup READ KeysGroup NOTIFY changed)
public:
    static constexpr double FadeSeconds = 0.5;

    explicit CongratulationScreen(double delayBeforeShow) : _delayBeforeShow(delayBeforeShow) {}

    // Keys and diamonds show their group and hide the other; any other currency leaves both as they are.
    void SetReward(int amount, CurrencyType type);
    void Show();
    // The close button.
    Q_INVOKABLE void Hide();
    // Gone at once and without `Close`, as when the whole screen goes.
    void Reset();

    double Alpha() const { return _alpha; }
    bool Interactable() const { return _interactable; }
    const QString& RewardAmountText() const { return _rewardAmountText; }
    bool DiamondsGroup() const { return _diamondsGroup; }
    bool KeysGroup() const { return _keysGroup; }

signals:
    void Close();
    void alphaChanged();
    void changed();

private:
    Task<> ShowAsync();
    Task<> HideAsync();
    void SetAlpha(double alpha);
    void SetInteractable(bool interactable);

    const double _delayBeforeShow;
    Tween _fade;
    double _alpha = 0;
    bool _interactable = false;
    bool _shown = false;
    QString _rewardAmountText;
    bool _diamondsGroup = true;
    bool _keysGroup = false;
};
