/*
 * Plays each track as a voice in a list and ends it by fading it to silence. Starting, stopping,
 * resetting and loading all rest on Fade, which moves a voice's volume, and EndAsync, which fades
 * a voice out and then removes it. A voice that is ending no longer counts as running, but stays
 * in the list until its fade is over. Without a speaker only loops get a voice, so that they can
 * still be saved.
 */
#include "novel/audio/AudioManager.h"

#include "core/Clock.h"
#include "novel/Engine.h"

namespace novel {
namespace {

const QString kRecord = "AudioManager.GameState";
const QString kMasterVolumeRecord = "AudioManager.MasterVolume";
constexpr double kStateChangeFade = 0.4;
// Only a script that goes round in circles starts this many.
constexpr size_t kMaxVoices = 64;

}  // namespace

AudioManager::AudioManager(Engine& engine)
    : _speaker(engine.Find<device::IAudio>()), _files(engine.GetContent(), "Audio") {}

void AudioManager::Play(const Track& track, double fadeSeconds) {
    const QString file = _files.Locate(track.name, kEndings);
    if (file.isEmpty()) throw Error(Format("unknown sound '{0}'", track.name));

    // Only loops are matched, so a sound played once more gets a second voice. A loop that is
    // fading out is left to end, and a new voice starts beside it.
    const auto running = std::ranges::find_if(_voices, [&](const Voice& voice) {
        return !voice.ending && track.loop && voice.track.loop && voice.track.name == track.name;
    });
    if (running != _voices.end()) {
        // The stored track is replaced too, since Loops hands it out for saving and must give the
        // new volume.
        running->track = track;
        Fade(*running, track.volume, fadeSeconds);
        return;
    }

    // Voices that are still fading out count as well. The check comes before the music is stopped,
    // so a refused track leaves the old one playing.
    if (_voices.size() >= kMaxVoices) throw Error("too many sounds at once");
    // Must come before the new voice is added, or that would be stopped too.
    if (track.isMusic) StopMusic(fadeSeconds);
    // Without a speaker there is no OnFinished to end a sound that does not loop, and its voice
    // would linger in the list.
    if (!_speaker && !track.loop) return;
    // A std::list never moves its elements. The signal handler below, Fade and EndAsync hold on to
    // the voice's address and depend on that.
    Voice& voice = _voices.emplace_back();
    voice.track = track;
    // At volume 0.6 with a fade of 1 second it starts at 0 and rises to 0.6; with no fade it
    // starts at 0.6.
    voice.volume = fadeSeconds > 0 ? 0 : track.volume;
    if (_speaker) {
        voice.sound = _speaker->Play(file, voice.volume, track.loop);
        connect(voice.sound.get(), &device::ISound::OnFinished, this, [this, &voice] {
            if (!voice.track.loop) EndAsync(&voice, 0);
        });
    }
    Fade(voice, track.volume, fadeSeconds);
}

double AudioManager::MasterVolume() const {
    return _speaker ? _speaker->MasterVolume() : _masterVolume;
}

void AudioManager::SetMasterVolume(double volume) {
    // Kept here as well, so that the volume can be set and saved without a speaker. A value of 1.5
    // becomes 1.
    _masterVolume = std::clamp(volume, 0.0, 1.0);
    if (_speaker) _speaker->SetMasterVolume(_masterVolume);
}

void AudioManager::SaveSettings(StateMap& settings) const {
    settings.Set(kMasterVolumeRecord, MasterVolume());
}

void AudioManager::LoadSettings(const StateMap& settings) {
    if (const auto saved = settings.Get<double>(kMasterVolumeRecord)) SetMasterVolume(*saved);
}

void AudioManager::StopMusic(double fadeSeconds) {
    StopWhere([](const Track& track) { return track.isMusic; }, fadeSeconds);
}

void AudioManager::StopSound(const QString& name, double fadeSeconds) {
    StopWhere([&](const Track& track) { return !track.isMusic && (name.isEmpty() || track.name == name); },
              fadeSeconds);
}

void AudioManager::StopWhere(const std::function<bool(const Track&)>& matches, double fadeSeconds) {
    for (Voice& voice : _voices) {
        if (matches(voice.track)) EndAsync(&voice, fadeSeconds);
    }
}

Task<bool> AudioManager::Fade(Voice& voice, double volume, double seconds) {
    const auto apply = [&voice](double now) {
        voice.volume = now;
        if (voice.sound) voice.sound->SetVolume(now);
    };
    // Starts from the present volume, so a voice caught halfway through a fade does not jump.
    return voice.fade.Play({voice.volume, std::clamp(volume, 0.0, 1.0), seconds, Ease::Linear, apply});
}

Task<> AudioManager::EndAsync(Voice* voice, double fadeSeconds) {
    // A second stop ends here: the first fade keeps its own duration, and the voice is removed
    // once.
    if (std::exchange(voice->ending, true)) co_return;
    co_await Fade(*voice, 0, fadeSeconds);
    co_await EndOfFrame();  // not from within the sound's own signal, nor while the voices are walked
    // Found by address, as two voices may play the same track.
    _voices.remove_if([voice](const Voice& other) { return &other == voice; });
}

std::vector<Track> AudioManager::Loops() const {
    std::vector<Track> loops;
    for (const Voice& voice : _voices) {
        if (voice.track.loop && !voice.ending) loops.push_back(voice.track);
    }
    return loops;
}

void AudioManager::ResetService() {
    StopWhere([](const Track&) { return true; }, kStateChangeFade);
}

void AudioManager::SaveServiceState(StateMap& state) const {
    state.Set(kRecord, Loops());
}

Task<> AudioManager::LoadServiceStateAsync(StateMap state) {
    // A save without this record counts as an empty list, so all that plays fades out.
    const auto saved = state.Get<std::vector<Track>>(kRecord).value_or(std::vector<Track>());
    // Voices whose name is in the save are kept, so a running loop is not started afresh and Play
    // below only moves its volume.
    StopWhere([&](const Track& track) { return std::ranges::count(saved, track.name, &Track::name) == 0; },
              kStateChangeFade);
    for (const Track& track : saved) {
        // The content may have changed since the save.
        if (!_files.Locate(track.name, kEndings).isEmpty()) Play(track, kStateChangeFade);
    }
    return {};
}

}  // namespace novel
