// The scenes of the game. A member's name is the name of its scene.
#pragma once

#include "core/Enum.h"

enum class SceneNames { Start, Home, Game };
NAMED_ENUM(SceneNames, Start, Home, Game)

bool IsSceneActive(SceneNames scene);
void LoadScene(SceneNames scene);
