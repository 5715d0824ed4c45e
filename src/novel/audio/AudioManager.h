// Music and sounds, by their names in the content's folder "Audio". What loops is saved with the story; a reset ends
// all.
#pragma once

#include <list>

#include "core/Tween.h"
#include "device/Audio.h"
#include "novel/Service.h"
#include "novel/resources/ResourceLoader.h"

namespace novel {

class Engine;

struct Track {
    QString name;
    double volume = 1;
    bool loop = false;
    bool isMusic = false;
    JSON_MEMBERS(name, volume, loop, isMusic)
};

class AudioManager : public Service {
    Q_OBJECT
public:
    static inline const QStringList kEndings = {"wav", "ogg", "mp3"};

    // Silent in an engine that was given no device::IAudio.
    explicit AudioManager(Engine& engine);

    // Music takes the place of the music before. A loop that plays already only changes its volume. Throws for an
    // unknown name.
    void Play(const Track& track, double fadeSeconds = 0);
    void StopMusic(double fadeSeconds);
    // Every sound when the name is empty.
    void StopSound(const QString& name, double fadeSeconds);

    // Those that play in a loop and are not fading out.
    std::vector<Track> Loops() const;

    // The speaker's, from 0 to 1, also as set before the engine started. Kept with the settings, which the caller
    // saves; a player without them keeps what the speaker has.
    double MasterVolume() const;
    void SetMasterVolume(double volume);

    void ResetService() override;
    void DestroyService() override { _voices.clear(); }
    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;
    void SaveSettings(StateMap& settings) const override;
    void LoadSettings(const StateMap& settings) override;

private:
    struct Voice {
        Track track;
        std::unique_ptr<device::ISound> sound;
        double volume = 0;
        bool ending = false;
        Tween fade;
    };

    Task<bool> Fade(Voice& voice, double volume, double seconds);
    void StopWhere(const std::function<bool(const Track&)>& matches, double fadeSeconds);
    Task<> EndAsync(Voice* voice, double fadeSeconds);

    device::IAudio* _speaker;
    ResourceLoader _files;
    std::list<Voice> _voices;
    double _masterVolume = 1;
};

}  // namespace novel
