#include "screens/onboarding/OnboardingUI.h"

int OnboardingUI::QuestionCount() const {
    return 0;
}

void OnboardingUI::OnStartPressed() {}

void OnboardingUI::SelectAnswer(int) {}

void OnboardingUI::PickNovel(int) {}

void OnboardingUI::OnSeeMorePressed() {}
