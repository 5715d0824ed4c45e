// The short sounds that stories play with @sound.
#pragma once

#include <map>
#include <string>

#include "sound/Tape.h"

namespace sound {

std::map<std::string, Tape> Effects();

}  // namespace sound
