// The overlay that teaches one step of play at a time, around a copy of the item that the step is about.
// Callers decide when a step is due, and get the item from their own view. A new step replaces the one shown.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>

#include "core/Enum.h"
#include "novel/uis/ManagedUI.h"

class ICustomSaves;
class PlayerSession;
class Wallet;
namespace novel {
class StateManager;
}

enum class TutorialType {
    FirstChoice,
    PremiumChoice,
    StatsChanging,
    FinalScreenCard,
    EpisodeUnlock,
    EpisodeUnlockFree
};
NAMED_ENUM(TutorialType, FirstChoice, PremiumChoice, StatsChanging, FinalScreenCard, EpisodeUnlock, EpisodeUnlockFree)

class TutorialUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString step READ StepName NOTIFY changed)
    Q_PROPERTY(QQuickItem* target READ Target NOTIFY changed)
    // What claiming the step grants; 0 for a step that is only closed.
    Q_PROPERTY(int reward READ Reward NOTIFY changed)
public:
    using Callback = std::function<void()>;

    TutorialUI(PlayerSession& session, Wallet& wallet, ICustomSaves& saves, novel::StateManager& state);

    using ManagedUI::Show;
    // The target and the callback may be empty.
    void Show(TutorialType type, QQuickItem* target, Callback onComplete = {});
    // Ends when the step is closed or dropped.
    Task<> ShowAndWaitAsync(TutorialType type, QQuickItem* target);
    // A tutorial counts as active from the call on. The step is dropped, without its callback, when its target has gone
    // by then or the story is left.
    Task<> ShowWithDelay(TutorialType type, QQuickItem* target, Callback onComplete, double delay);

    Q_INVOKABLE void Close();
    Q_INVOKABLE void ClaimAndClose();

signals:
    void changed();

private:
    QString StepName() const;
    QQuickItem* Target() const { return _target; }
    int Reward() const;
    void SetTarget(QQuickItem* target);
    // Ends the step and gives its callback.
    Callback End();
    void Drop();
    void SendEvent(const QString& eventName) const;

    PlayerSession& _session;
    Wallet& _wallet;
    ICustomSaves& _saves;
    TutorialType _currentType = TutorialType::FirstChoice;
    QPointer<QQuickItem> _target;
    Callback _onComplete;
    CancellationSource _delay;
};
