/*
 * Renders each named effect to its own tape, from struck notes or from filtered noise.
 */
#include "sound/Effects.h"

#include "sound/Instruments.h"

namespace sound {

namespace {

// Strikes the pitches `gap` seconds apart and lets the last one ring for `ring` seconds.
Tape Strikes(const Instrument& instrument, const std::vector<int>& pitches, double gap, double ring) {
    // Chime, with two pitches, lasts 0.8 * 1 + 3.5 = 4.3 seconds. There must be at least one
    // pitch.
    Tape tape(gap * static_cast<double>(pitches.size() - 1) + ring, Tape::Ending::Fade);
    double start = 0;
    for (const int pitch : pitches) {
        tape.Play(instrument, {start, ring, pitch, 1});
        start += gap;
    }
    return tape;
}

Tape Thunder() {
    Tape tape(5, Tape::Ending::Fade);
    tape.Rumble(0, 0.3, 400);
    tape.Rumble(0.2, 1.2, 140);
    // This roll would go on until 1.1 + 6 * 1.5 = 10.1 seconds; the tape drops what lies beyond 5,
    // and its fade covers the cut.
    tape.Rumble(1.1, 1.5, 90);
    tape.AddEchoes();
    return tape;
}

}  // namespace

std::map<std::string, Tape> Effects() {
    return {
        {"Chime", Strikes(Bell, {69, 62}, 0.8, 3.5)},
        {"Lift", Strikes(Bell, {81}, 0, 2)},
        {"Message", Strikes(Pluck, {79, 86}, 0.09, 0.5)},
        {"Sparkle", Strikes(MusicBox, {84, 88, 91, 95, 98}, 0.07, 1.6)},
        {"Thunder", Thunder()},
        {"Tick", Strikes(Wood, {84, 79, 84, 79}, 0.8, 1)},
    };
}

}  // namespace sound
