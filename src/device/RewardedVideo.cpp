/*
 * Plays the part of an advert network, with timed answers and trailers read from the content.
 * Initialize() must have succeeded by the time a Load() is answered, and Show() needs the
 * placement loaded last. Show() starts the music and a countdown, Tick() moves it on, and Close()
 * ends the advert and reports how it went.
 */
#include "device/RewardedVideo.h"

#include <QtMath>

#include "core/Files.h"

namespace device {

namespace {

constexpr double kMusicVolume = 0.8;

AdNetworkSettings ReadSettings(const Content& content) {
    const QString path = content.Find("Adverts/network", {"json"});
    if (path.isEmpty()) return {};
    try {
        return FromJsonText<AdNetworkSettings>(ReadFile(path).value_or(""), path);
    } catch (const JsonError& error) {
        Log::Error(error.Message());
    }
    // The defaults hold no trailers, so with them even a loaded advert is refused by Show().
    return {};
}

}  // namespace

RewardedVideo::RewardedVideo(const Content& content, IAudio& audio)
    : _content(content), _audio(audio), _settings(ReadSettings(content)) {}

void RewardedVideo::Initialize(const QString& gameId, bool /*testMode*/) {
    AnswerAsync(_settings.answerSeconds, [this, gameId] {
        if (gameId.trimmed().isEmpty()) {
            emit InitializationFailed("INVALID_ARGUMENT", "the game id is empty");
            return;
        }
        _initialized = true;
        emit InitializationComplete();
    });
}

void RewardedVideo::Load(const QString& placement) {
    AnswerAsync(_settings.answerSeconds, [this, placement] {
        // Checked when the answer is due, not when it is asked for, so a load requested during
        // initialisation can still succeed.
        if (!_initialized) return emit AdFailedToLoad(placement, "NOT_INITIALIZED", "the library is not initialised");
        if (!Fills()) return emit AdFailedToLoad(placement, "NO_FILL", "no advert is available for this placement");
        _loaded = placement;
        emit AdLoaded(placement);
    });
}

void RewardedVideo::Show(const QString& placement) {
    const auto refuse = [this, placement](const char* error, const char* message) {
        AnswerAsync(0, [this, placement, error, message] { emit ShowFailed(placement, error, message); });
    };
    if (_playing) return refuse("ALREADY_SHOWING", "another advert is showing");
    // An empty _loaded differs from every placement, so this also covers a show with nothing
    // loaded.
    if (_loaded != placement) return refuse("NOT_READY", "no advert is loaded for this placement");
    // The flag is used up by this one attempt. The loaded advert is not, so the same placement can
    // be shown again without a new load.
    if (std::exchange(_failNextShow, false) || _settings.trailers.isEmpty()) {
        return refuse("VIDEO_PLAYER_ERROR", "the advert could not be played");
    }

    _loaded.reset();
    // Trailers take turns: with three of them, the shows play 0, 1, 2 and then 0 again.
    const Trailer& trailer = _settings.trailers[_shown++ % _settings.trailers.size()];
    _playing = Playing{.trailer = trailer,
                       .placement = placement,
                       .secondsLeft = _settings.seconds,
                       .closable = _settings.closableAfter <= 0};
    _music = _audio.Play(_content.Find("Audio/" + trailer.music, {"wav", "ogg"}), kMusicVolume, true);
    _countdown.Repeat(1, 1, [this] { Tick(); });
    emit PlayingChanged();
    AnswerAsync(0, [this, placement] { emit ShowStarted(placement); });
}

void RewardedVideo::Close() {
    if (!_playing) return;
    // Copied because the reset below destroys the advert, while the answer is sent later.
    const QString placement = _playing->placement;
    const QString state = _playing->secondsLeft <= 0 ? kCompleted : kSkipped;
    _playing.reset();
    _music.reset();
    _countdown.Stop();
    emit PlayingChanged();
    AnswerAsync(0, [this, placement, state] { emit ShowCompleted(placement, state); });
}

Task<> RewardedVideo::AnswerAsync(double seconds, std::function<void()> action) {
    co_await DelayReal(seconds);
    action();
}

// The requests that find an advert are spread evenly, the first among them: at 80 %, four in every five.
bool RewardedVideo::Fills() {
    // Forced outcomes do not count as requests, so the even spread goes on afterwards where it
    // stopped.
    if (_fill != Fill::ByRate) return _fill == Fill::Always;
    const int percent = qRound(std::clamp(_settings.fillRate, 0.0, 1.0) * 100);
    // Counts the adverts found in the first so many requests, rounded up. At 80 % the counts for 0
    // to 5 requests are 0, 1, 2, 3, 4, 4, so the first four find one and the fifth does not. At 0
    // % the count stays 0.
    const auto filledBy = [percent](int requests) { return (requests * percent + 99) / 100; };
    const int request = _requests++;
    return filledBy(request + 1) > filledBy(request);
}

void RewardedVideo::Tick() {
    if (!_playing) return;
    _playing->secondsLeft = std::max(0, _playing->secondsLeft - 1);
    // With 20 seconds and closableAfter 5, closing is allowed from 15 seconds left. The end allows
    // it too, even when closableAfter is longer than the advert.
    _playing->closable =
        _playing->secondsLeft == 0 || _settings.seconds - _playing->secondsLeft >= _settings.closableAfter;
    // The advert stays on the screen at zero until Close() is called, which then reports it as
    // completed.
    if (_playing->secondsLeft == 0) _countdown.Stop();
    emit PlayingChanged();
}

}  // namespace device
