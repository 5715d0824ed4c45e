// The game's looping music, written as chords and a tune over them.
#pragma once

#include <string>
#include <vector>

#include "sound/Tape.h"

namespace sound {

struct Piece {
    struct Bar {
        std::vector<int> chord;  // pitches from the bass up
        std::vector<int> tune;   // pitches that share the bar equally; 0 holds the one before
    };

    std::string name;
    double barSeconds;
    const Instrument& lead;
    const Instrument& accompaniment;
    std::vector<int> pattern;  // which note of the chord the accompaniment plays at each step of a bar
    std::vector<Bar> bars;
};

std::vector<Piece> Pieces();

// Plays the piece twice, the second time with the tune doubled on the music box, as one loop.
Tape Perform(const Piece& piece);

}  // namespace sound
