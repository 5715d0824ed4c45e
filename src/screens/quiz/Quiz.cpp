/*
 * Adds the `QuizPopup` presenter to the registry it is handed, and does nothing else.
 */
#include "screens/quiz/Quiz.h"

#include "device/Terms.h"
#include "novel/Engine.h"
#include "novel/uis/UIManager.h"
#include "screens/quiz/QuizPopup.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/catalogue/CoverServices.h"
#include "services/catalogue/StoriesStateConfiguration.h"
#include "services/player/ICustomSaves.h"

void AddQuiz(novel::UIRegistry& uis) {
    uis.Add<QuizPopup>();
}
