// make-sounds FOLDER: writes every piece of music and every effect into FOLDER as <name>.wav.
#include <filesystem>
#include <iostream>

#include "sound/Effects.h"
#include "sound/Music.h"

namespace {

// Quiet enough to read by.
constexpr double MusicPeak = 0.35;
constexpr double EffectPeak = 0.4;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: make-sounds FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& piece : sound::Pieces()) sound::Perform(piece).Save(folder / (piece.name + ".wav"), MusicPeak);
        for (const auto& [name, tape] : sound::Effects()) tape.Save(folder / (name + ".wav"), EffectPeak);
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
}
