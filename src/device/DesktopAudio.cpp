#include "device/DesktopAudio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>

#include "core/Log.h"

namespace device {

namespace {

class SilentSound : public ISound {
public:
    explicit SilentSound(bool loop) {
        // Queued, so the caller has the sound in hand and can connect to OnFinished before it is
        // raised.
        if (!loop) QMetaObject::invokeMethod(this, &ISound::OnFinished, Qt::QueuedConnection);
    }

    void SetVolume(double) override {}
};

class PlayedSound final : public ISound {
public:
    PlayedSound(DesktopAudio& audio, const QString& file, double volume, bool loop) : _audio(audio), _volume(volume) {
        connect(&audio, &DesktopAudio::OnChanged, this, &PlayedSound::FollowAudio);
        connect(&_player, &QMediaPlayer::mediaStatusChanged, this, [this, loop](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) loop ? PlayAgain() : Finish();
        });
        connect(&_player, &QMediaPlayer::errorOccurred, this, [this, file] {
            Log::Warning("Cannot play " + file + ": " + _player.errorString());
            Finish();
        });
        _player.setAudioOutput(&_output);
        _player.setSource(QUrl::fromLocalFile(file));
        // Also starts the playback, or holds it at the beginning while the audio is paused.
        FollowAudio();
    }

    // The members are destroyed after this body, and a signal from the player on its way out must
    // not reach a half-destroyed sound.
    ~PlayedSound() override { _player.disconnect(this); }

    void SetVolume(double volume) override {
        _volume = volume;
        // A sound at 0.5 under a master volume of 0.4 plays at 0.2. `_volume` keeps the 0.5, so a
        // later master change starts from the sound's own volume.
        _output.setVolume(static_cast<float>(_volume * _audio.MasterVolume()));
    }

private:
    void FollowAudio() {
        SetVolume(_volume);
        // Without this, a change of volume or the end of a pause would play a finished effect
        // again.
        if (_finished) return;
        if (_audio.IsPaused()) {
            _player.pause();
        } else {
            _player.play();
        }
    }

    // Qt 6.4's FFmpeg backend ignores QMediaPlayer::setLoops. Queued, because the player is still winding down.
    void PlayAgain() { QMetaObject::invokeMethod(this, &PlayedSound::FollowAudio, Qt::QueuedConnection); }

    // Queued, because a listener is likely to delete the sound, and with it the player that is calling.
    void Finish() {
        // Only the first end or error counts, so OnFinished is raised at most once.
        if (std::exchange(_finished, true)) return;
        QMetaObject::invokeMethod(this, &ISound::OnFinished, Qt::QueuedConnection);
    }

    DesktopAudio& _audio;
    double _volume;
    bool _finished = false;
    QAudioOutput _output;
    // Declared after `_output`, so it is destroyed first and its output outlives it.
    QMediaPlayer _player;
};

}  // namespace

std::unique_ptr<ISound> DesktopAudio::Play(const QString& file, double volume, bool loop) {
    // Asked anew for each sound, so a device plugged in later serves the sounds started after
    // that.
    if (QMediaDevices::defaultAudioOutput().isNull()) return std::make_unique<SilentSound>(loop);
    return std::make_unique<PlayedSound>(*this, file, volume, loop);
}

void DesktopAudio::SetMasterVolume(double volume) {
    _masterVolume = std::clamp(volume, 0.0, 1.0);
    emit OnChanged();
}

void DesktopAudio::SetPaused(bool paused) {
    _paused = paused;
    emit OnChanged();
}

}  // namespace device
