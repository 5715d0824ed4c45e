// The heart hunt's progress: the circle, the hearts found and the goals. It opens by itself when a found heart
// reaches a goal, following the hunt's signal, so that the goal's diamonds slide in on its bar and count up; the
// entries to the hunt open it too.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariantList>

#include "novel/uis/ManagedUI.h"
#include "screens/currency/AnimateCurrency.h"
#include "screens/hearts/HeartProgress.h"

class HeartHuntService;

class HeartHuntPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool finished READ Finished NOTIFY changed)
    Q_PROPERTY(QString heartsFound READ HeartsFound NOTIFY changed)
    // Each goal's hearts and diamonds, and whether it is reached.
    Q_PROPERTY(QVariantList goals READ Goals NOTIFY changed)
    Q_PROPERTY(HeartProgress* progress READ Progress CONSTANT)
    Q_PROPERTY(AnimateCurrency* animation READ Animation CONSTANT)
    // From 0, out of sight, to 1, the diamonds bar in its place.
    Q_PROPERTY(double barShift MEMBER _barShift NOTIFY barMoved)
    Q_PROPERTY(int confettiRuns MEMBER _confettiRuns NOTIFY confettiPlayed)
public:
    HeartHuntPopup(HeartHuntService& hunt, Wallet& wallet);

    void Show() override;
    // Fills the popup from the hunt, and lets the next diamonds that arrive slide in.
    void Init();
    void PlayConfetti();
    Q_INVOKABLE void OnClose() { Hide(); }

    // For testers: a heart of a random id is found, as a tap on it would; or every found heart is forgotten. An open
    // popup follows every change of the found hearts.
    void GrantHeart();
    void ResetAll();

signals:
    void changed();
    void barMoved();
    void confettiPlayed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    HeartProgress* Progress() { return &_progress; }
    AnimateCurrency* Animation() { return &_animation; }
    bool Finished() const;
    QString HeartsFound() const;
    QVariantList Goals() const;

    void OnBonusGranted();
    void OnBalanceChanged(const BalanceChange& change);
    // Moving in happens once after each Init; nothing moves while the popup is hidden.
    Task<> AnimateTopBar(bool visible, std::function<void()> then = {});

    HeartHuntService& _hunt;
    const Wallet& _wallet;
    HeartProgress _progress;
    AnimateCurrency _animation;
    Tween _bar;
    double _barShift = 0;
    int _confettiRuns = 0;
    bool _currencyAnimationAvailableToShow = true;
};
