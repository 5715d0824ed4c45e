// The lines of the driver with which a reader passes the quiz of a first launch, for the tests that play a fresh game.
// The preparing screen holds the stories back for its least time and until the engine is up, longer than a tap waits.
#pragma once

#include <QString>

inline const QString kPassFirstLaunchQuiz =
    "tap introStart; tap quizAnswer[1]; tap quizAnswer[1]; tap quizAnswer[1]; "
    "wait seeMore; tap seeMore; gone onboarding";
