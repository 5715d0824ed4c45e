// What finishing an episode counts for.
#pragma once

#include "screens/ending/EpisodeEnd.h"

// Experience, achievements, the daily task and the counters. A replay raises no counter. It does not save.
void RecordCompletion(const EpisodeEnd& end);
