// The lines of the driver with which a reader passes the quiz of a first launch, for the tests that play a fresh game.
#pragma once

#include <QString>

inline const QString kPassFirstLaunchQuiz =
    "tap introStart; tap quizAnswer[1]; tap quizAnswer[1]; tap quizAnswer[1]; tap seeMore; gone onboarding";
