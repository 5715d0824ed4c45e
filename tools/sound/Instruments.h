// The instruments that the music and the effects are played on.
#pragma once

#include "sound/Tape.h"

namespace sound {

inline const Instrument Piano{{{1, 1, 1.3}, {2, 0.35, 0.7}, {3, 0.12, 0.4}, {4, 0.04, 0.25}}, 0.008, 0.5};
inline const Instrument MusicBox{{{1, 1, 0.9}, {2, 0.12, 0.4}, {5.4, 0.05, 0.08}}, 0.004, 1.5};
inline const Instrument Pluck{{{1, 1, 0.3}, {2, 0.4, 0.15}, {3, 0.15, 0.08}}, 0.005, 0.4};
inline const Instrument Bell{{{0.5, 0.5, 2}, {1, 1, 1.4}, {1.19, 0.35, 1}, {2, 0.5, 0.8}, {3.01, 0.15, 0.3}}, 0.004, 1};
inline const Instrument Wood{{{1, 1, 0.015}, {2.7, 0.5, 0.008}}, 0.001, 0.05};
// Pairs of overtones slightly out of tune with each other make it shimmer.
inline const Instrument Strings{{{1, 1, 20}, {1.003, 0.5, 20}, {2, 0.2, 10}, {1.996, 0.15, 10}}, 1.2, 1.5};

}  // namespace sound
