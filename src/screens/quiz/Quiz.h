// The story quiz, a start popup that a story's script shows by name.
#pragma once

namespace novel {
class UIRegistry;
}

void AddQuiz(novel::UIRegistry& uis);
