/*
 * Synthesises sound in memory and saves it as a 16-bit mono WAV file. Notes, rumbles and echoes
 * are all added through Mix, which settles what happens beyond the end of the tape. Levels may
 * grow freely while mixing, because Save scales the loudest sample to the wanted peak. Echoes
 * repeat only what is already there, so they belong after the sounds and before saving.
 */
#include "sound/Tape.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sound {

namespace {

constexpr int SampleRate = 24000;
constexpr int BytesPerSample = 2;
constexpr double Turn = 2 * std::numbers::pi;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

double Frequency(int pitch) {
    // Pitch 69 is 440 Hz, and 81, twelve higher, is 880.
    return 440 * std::exp2((pitch - 69) / 12.0);
}

// Rises smoothly from 0 to 1 as `position` does, and stays there.
double Ramp(double position) {
    const double x = std::clamp(position, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void WriteLittleEndian(std::ostream& out, std::int64_t value, int bytes) {
    // Lowest byte first: 24000, which is 0x5DC0, goes out in four bytes as C0 5D 00 00.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

void WriteWavHeader(std::ostream& out, std::size_t sampleCount) {
    const auto dataSize = static_cast<std::int64_t>(sampleCount * BytesPerSample);
    out << "RIFF";
    // The 36 bytes are what follows this field before the samples: 4 for "WAVE", 24 for the format
    // chunk and 8 for the head of the data chunk.
    WriteLittleEndian(out, 36 + dataSize, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);  // size of this chunk
    WriteLittleEndian(out, 1, 2);   // uncompressed
    WriteLittleEndian(out, 1, 2);   // one channel
    WriteLittleEndian(out, SampleRate, 4);
    WriteLittleEndian(out, SampleRate * BytesPerSample, 4);
    WriteLittleEndian(out, BytesPerSample, 2);
    WriteLittleEndian(out, 8 * BytesPerSample, 2);
    out << "data";
    WriteLittleEndian(out, dataSize, 4);
}

}  // namespace

Tape::Tape(double seconds, Ending ending) : _samples(Samples(seconds)), _ending(ending) {}

void Tape::Play(const Instrument& instrument, const Note& note) {
    const double duration = note.length + instrument.release;
    for (const auto& overtone : instrument.overtones) {
        const double frequency = Frequency(note.pitch) * overtone.ratio;
        // From half the sample rate up, 12000 Hz here, a tone would fold back as a false lower
        // one.
        if (frequency >= SampleRate / 2.0) continue;

        // A point that spirals inwards traces a dying sine wave, at the cost of one multiplication a sample.
        const auto step = std::polar(std::exp(-1 / (overtone.decay * SampleRate)), Turn * frequency / SampleRate);
        std::complex<double> point = note.level * overtone.level;
        for (std::size_t i = 0; i < Samples(duration); ++i, point *= step) {
            const double time = static_cast<double>(i) / SampleRate;
            // The release ramp reaches 0 just at the end of the duration, so the note stops
            // without a click.
            const double envelope = Ramp(time / instrument.attack) * Ramp((duration - time) / instrument.release);
            Mix(Samples(note.start) + i, point.imag() * envelope);
        }
    }
}

void Tape::Rumble(double start, double decay, double cutoff) {
    // Seeded from the start time, so that each run gives the same sound while rolls at different
    // times get different noise.
    std::minstd_rand random(Samples(start) + 1);
    std::uniform_real_distribution noise(-1.0, 1.0);
    const double follow = 1 - std::exp(-Turn * cutoff / SampleRate);
    double once = 0;
    double twice = 0;
    // After six decay times about 0.25 percent of the level is left.
    for (std::size_t i = 0; i < Samples(6 * decay); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        once += follow * (noise(random) - once);
        // Smoothing a second time cuts the hiss above the cutoff more steeply.
        twice += follow * (once - twice);
        Mix(Samples(start) + i, twice * Ramp(10 * time / decay) * std::exp(-time / decay));
    }
}

void Tape::AddEchoes() {
    // Delays with no common beat, so that the repeats blur into a room instead of a flutter.
    for (const double delay : {0.043, 0.101, 0.227, 0.373}) {
        // The copy keeps a pass from echoing its own echoes. Later passes do repeat earlier ones:
        // 0.043 and 0.101 also give an echo at 0.144 seconds, at 0.22 * 0.22 of the level.
        const auto dry = _samples;
        for (std::size_t i = 0; i < dry.size(); ++i) Mix(i + Samples(delay), 0.22 * dry[i]);
    }
}

void Tape::Save(const std::filesystem::path& file, double peak) const {
    // The search compares magnitudes but returns the sample itself, which may be negative, hence
    // the outer abs.
    const double loudest = std::abs(std::ranges::max(_samples, {}, [](double sample) { return std::abs(sample); }));
    const double gain = peak * INT16_MAX / loudest;
    const double fadeLength = static_cast<double>(_samples.size()) / 4;

    std::ofstream out(file, std::ios::binary);
    WriteWavHeader(out, _samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // Fades over the last quarter of the tape; before that the ratio is above 1 and Ramp holds
        // it at 1.
        const double fade = _ending == Ending::Fade ? Ramp(static_cast<double>(_samples.size() - i) / fadeLength) : 1;
        WriteLittleEndian(out, std::lround(_samples[i] * gain * fade), BytesPerSample);
    }
    // A stream remembers its failures, so this one check also covers opening the file and the
    // writes above.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void Tape::Mix(std::size_t index, double value) {
    if (_ending == Ending::Loop) index %= _samples.size();
    if (index < _samples.size()) _samples[index] += value;
}

}  // namespace sound
