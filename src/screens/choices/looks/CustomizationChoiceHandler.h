// The look-picker of a dressing scene: pages turn by sliding the character, a row names the scene's steps, and a
// confirmed look is celebrated. Its metadata lists under "Steps" the steps that have an icon.
#pragma once

#include "screens/choices/looks/ChoiceHandlerList.h"
#include "screens/choices/looks/RelativeCharacterMovement.h"

class CustomizationChoiceHandler : public ChoiceHandlerList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RelativeCharacterMovement* movement READ Movement CONSTANT)
    Q_PROPERTY(QStringList steps MEMBER _steps NOTIFY stepsChanged)
    Q_PROPERTY(QString activeStep MEMBER _activeStep NOTIFY stepsChanged)
public:
    CustomizationChoiceHandler(const QString& id, const novel::ChoiceHandlerMetadata& metadata, Wallet& wallet,
                               ChoicesWithCost& records, DailyTasksService& dailyTasks, ICustomSaves& saves,
                               const novel::Navigator& navigator, novel::StateManager& state,
                               NovelsStatsService& settings, novel::ScriptPlayer& player);

    RelativeCharacterMovement* Movement() { return _movement; }

    void PressForward() override { _movement->Swipe(RelativeCharacterMovement::Direction::Left); }
    void PressBackward() override { _movement->Swipe(RelativeCharacterMovement::Direction::Right); }

signals:
    void stepsChanged();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    void ReadSteps();
    void SpawnConfetti();

    novel::ScriptPlayer& _player;
    QStringList _stepsWithIcon;
    QStringList _steps;
    QString _activeStep;
    RelativeCharacterMovement* _movement;
    Timer _despawn;
};
