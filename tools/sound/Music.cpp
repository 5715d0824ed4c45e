/*
 * Turns pieces written as chords and tunes into looping tapes. Perform goes through the bars
 * twice; for each bar Accompany plays the chord and its pattern, and Tune makes the notes that the
 * lead plays. Times are seconds from the start of the tape, and both passes share one running
 * start. The echoes come last, since they repeat what is already on the tape.
 */
#include "sound/Music.h"

#include "sound/Instruments.h"

namespace sound {

namespace {

// Pitches count semitones, so twelve more doubles the frequency.
constexpr int Octave = 12;

void Accompany(Tape& tape, const Piece& piece, const Piece::Bar& bar, double start) {
    for (const int pitch : bar.chord) tape.Play(Strings, {start, piece.barSeconds, pitch, 0.05});

    // Six steps in a bar of 3.6 seconds are 0.6 seconds each. A note is held for two steps, 1.2
    // seconds, and so overlaps the next one.
    const double step = piece.barSeconds / static_cast<double>(piece.pattern.size());
    for (const int index : piece.pattern) {
        // Chords are written from the bass up, so index 0 is the bass, which is played louder.
        const bool bass = index == 0;
        // Each chord needs a note for each index in the pattern, or at() throws: a pattern that
        // reaches 4 needs chords of five notes.
        tape.Play(piece.accompaniment, {start, 2 * step, bar.chord.at(index), bass ? 0.36 : 0.22});
        start += step;
    }
}

std::vector<Note> Tune(const Piece& piece, const Piece::Bar& bar, double start) {
    const double step = piece.barSeconds / static_cast<double>(bar.tune.size());
    std::vector<Note> notes;
    for (const int pitch : bar.tune) {
        if (pitch != 0) notes.push_back({start, 0, pitch, 0.45});
        // A zero at the start of a bar has no note to lengthen and is a rest; it does not hold the
        // last note of the previous bar. {0, 74, 0, 75} over 6 seconds is 1.5 of rest, 3 of 74 and
        // 1.5 of 75.
        if (!notes.empty()) notes.back().length += step;
        start += step;
    }
    return notes;
}

}  // namespace

// clang-format off
std::vector<Piece> Pieces() {
    // The pattern and the tune divide the bar independently, so their lengths may differ: Tide has
    // eight steps under four. A piece refers to its instruments without owning them, so they must
    // outlive it.
    return {
        {"MenuMusic", 3.6, MusicBox, Piano, {0, 1, 2, 3, 2, 1}, {
            {{53, 60, 64, 69}, {76, 0, 0, 72, 74, 76}}, {{52, 59, 62, 67}, {79, 0, 0, 74, 0, 0}},
            {{50, 57, 60, 65}, {77, 0, 76, 74, 0, 72}}, {{48, 55, 59, 64}, {76, 0, 0, 0, 0, 0}},
            {{53, 60, 64, 69}, {81, 0, 0, 79, 77, 76}}, {{45, 57, 60, 64}, {72, 0, 0, 76, 0, 0}},
            {{50, 57, 60, 65}, {74, 0, 77, 76, 0, 72}}, {{43, 55, 59, 62}, {74, 0, 0, 0, 0, 0}}}},
        {"Tide", 4.0, Piano, Piano, {0, 1, 2, 3, 2, 3, 2, 1}, {
            {{50, 57, 62, 64}, {78, 0, 76, 74}}, {{47, 54, 59, 62}, {74, 0, 0, 0}},
            {{43, 55, 59, 62}, {71, 0, 74, 78}}, {{45, 52, 57, 61}, {76, 0, 0, 0}},
            {{43, 55, 59, 62}, {79, 0, 78, 74}}, {{45, 52, 57, 61}, {76, 0, 73, 0}}}},
        {"Waltz", 1.9, Piano, Piano, {0, 2, 1}, {
            {{43, 59, 62}, {71, 0, 74}}, {{47, 59, 62}, {78, 0, 0}}, {{48, 60, 64}, {76, 79, 76}},
            {{43, 59, 62}, {74, 0, 0}}, {{45, 60, 64}, {72, 0, 76}}, {{52, 59, 64}, {71, 0, 67}},
            {{45, 61, 64}, {69, 73, 76}}, {{50, 57, 62}, {74, 0, 0}}, {{48, 60, 64}, {79, 0, 76}},
            {{48, 60, 63}, {75, 0, 72}}, {{50, 57, 60}, {74, 72, 69}}, {{43, 59, 62}, {67, 0, 0}}}},
        {"Clockwork", 3.2, MusicBox, Pluck, {0, 2, 1, 2, 3, 2, 1, 2}, {
            {{45, 57, 60, 64}, {76, 0, 0, 71}}, {{45, 57, 60, 65}, {72, 0, 0, 0}},
            {{50, 57, 62, 65}, {77, 0, 76, 74}}, {{45, 57, 60, 64}, {76, 0, 0, 0}},
            {{41, 57, 60, 65}, {72, 0, 69, 0}}, {{40, 56, 59, 64}, {71, 0, 68, 0}}}},
        {"Daylight", 2.4, Piano, Pluck, {0, 2, 3, 2, 1, 2, 3, 2}, {
            {{48, 55, 60, 64}, {76, 0, 79, 76, 0, 72, 0, 0}}, {{45, 52, 60, 64}, {69, 0, 72, 76, 0, 0, 0, 0}},
            {{50, 57, 62, 65}, {77, 0, 81, 77, 0, 74, 0, 0}}, {{43, 55, 59, 62}, {71, 0, 74, 79, 0, 0, 0, 0}},
            {{53, 57, 60, 65}, {81, 0, 79, 77, 0, 72, 0, 0}}, {{52, 55, 60, 64}, {79, 0, 76, 72, 0, 0, 0, 0}},
            {{50, 57, 60, 65}, {74, 0, 77, 76, 0, 72, 0, 0}}, {{43, 55, 59, 62}, {74, 0, 0, 0, 0, 0, 0, 0}}}},
        {"Starfall", 4.2, Piano, MusicBox, {0, 1, 2, 3, 4, 3, 2, 1}, {
            {{51, 58, 65, 67, 74}, {79, 0, 0, 82}}, {{51, 60, 65, 69, 72}, {81, 0, 77, 0}},
            {{55, 62, 65, 70, 74}, {77, 0, 74, 0}}, {{48, 55, 63, 67, 74}, {75, 0, 79, 0}},
            {{53, 60, 65, 67, 72}, {72, 0, 0, 0}}}},
        {"Hollow", 6.0, MusicBox, Strings, {0, 1}, {
            {{38, 50, 57}, {0, 74, 0, 75}}, {{38, 51, 58}, {0, 0, 70, 0}},
            {{38, 50, 56}, {0, 80, 0, 0}}, {{37, 52, 57}, {0, 0, 73, 0}}}},
        {"Onboarding", 3.0, Bell, Piano, {0, 2, 1, 3, 2, 1}, {
            {{50, 57, 62, 66}, {78, 0, 76, 74, 0, 76}}, {{49, 57, 61, 64}, {73, 0, 0, 69, 0, 0}},
            {{47, 54, 59, 62}, {74, 0, 76, 78, 0, 81}}, {{43, 55, 59, 62}, {79, 0, 0, 78, 76, 0}},
            {{42, 57, 62, 66}, {78, 0, 74, 81, 0, 78}}, {{40, 55, 59, 64}, {79, 0, 0, 76, 0, 0}},
            {{43, 55, 62, 67}, {74, 0, 76, 79, 0, 78}}, {{45, 57, 61, 64}, {76, 0, 0, 0, 0, 0}}}},
    };
}
// clang-format on

Tape Perform(const Piece& piece) {
    // MenuMusic has 8 bars of 3.6 seconds, which makes 57.6 for both passes. On a looping tape,
    // what rings past the end carries on at the beginning, so the join is not heard as a cut.
    Tape tape(2 * piece.barSeconds * static_cast<double>(piece.bars.size()), Tape::Ending::Loop);
    double start = 0;
    for (const bool doubled : {false, true}) {
        for (const auto& bar : piece.bars) {
            Accompany(tape, piece, bar, start);
            for (const Note& note : Tune(piece, bar, start)) {
                tape.Play(piece.lead, note);
                // An octave above the lead at a quarter of its level, 0.45 / 4 = 0.1125.
                if (doubled) tape.Play(MusicBox, {note.start, note.length, note.pitch + Octave, note.level / 4});
            }
            start += piece.barSeconds;
        }
    }
    tape.AddEchoes();
    return tape;
}

}  // namespace sound
