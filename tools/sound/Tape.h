// A stretch of mono sound that notes are mixed into. On a looping tape whatever rings past the end comes round to the
// start, so the loop has no seam; on any other it is faded out.
#pragma once

#include <filesystem>
#include <vector>

namespace sound {

// The tone of a note: its overtones, and how it begins and ends.
struct Instrument {
    struct Overtone {
        double ratio;
        double level;
        double decay;  // seconds in which it falls to about a third
    };

    std::vector<Overtone> overtones;
    double attack;
    double release;
};

struct Note {
    double start;
    double length;
    int pitch;  // in semitones; 60 is middle C
    double level;
};

class Tape {
public:
    enum class Ending { Loop, Fade };

    Tape(double seconds, Ending ending);

    void Play(const Instrument& instrument, const Note& note);
    // Noise that dies away, with little left of it above `cutoff` hertz.
    void Rumble(double start, double decay, double cutoff);
    void AddEchoes();

    // Writes a 16-bit WAV file whose loudest sample is `peak` (0 to 1). Throws when it cannot.
    void Save(const std::filesystem::path& file, double peak) const;

private:
    void Mix(std::size_t index, double value);

    std::vector<double> _samples;
    Ending _ending;
};

}  // namespace sound
