/*
 * Turns music and sound lines into calls of AudioManager, and ends without waiting for any fade.
 */
#include "novel/commands/AudioCommands.h"

#include "novel/Engine.h"
#include "novel/audio/AudioManager.h"

namespace novel {

Task<> PlayMusic::ExecuteAsync(CommandContext) {
    constexpr double kDefaultFade = 1;
    auto& audio = Get<AudioManager>();
    if (Stops.Get()) {
        audio.StopMusic(Time.Or(kDefaultFade));
    } else {
        // Music loops unless the line says otherwise. The last value marks it as music, which
        // makes Play stop the music before.
        audio.Play({Name.Get(), Volume.Or(1), Loop.Or(true), true}, Time.Or(kDefaultFade));
    }
    co_return;
}

Task<> PlaySound::ExecuteAsync(CommandContext) {
    auto& audio = Get<AudioManager>();
    if (Stops.Get()) {
        audio.StopSound(Name.Get(), Time.Get());
    } else {
        audio.Play({Name.Get(), Volume.Or(1), Loop.Get()}, Time.Get());
    }
    co_return;
}

}  // namespace novel
