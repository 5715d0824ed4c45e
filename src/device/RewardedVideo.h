// The rewarded-video library of an ad network, as the game calls it. On a desktop no network serves adverts, so this
// plays the network's part too: the settings in content "Adverts/network" say how often a request finds an advert (its
// fill rate, spread evenly over the requests), how long an advert runs and when its viewer may close it, and which
// trailers of our own stories it plays. The game's advert overlay shows `Current()`.
//
// Callers may rely on this:
// - Every answer comes later than the call that asked for it, as a network's does.
// - One advert is loaded at a time; showing it uses it up, and the next one must be loaded.
// - An advert ends once, with "COMPLETED" when it ran to its end before it was closed and "SKIPPED" otherwise.
//
// Tests and the driver steer it: every load from now on finds an advert or none, the next show fails, or the viewer
// closes the advert at once.
#pragma once

#include <QObject>
#include <optional>

#include "core/Content.h"
#include "core/JsonRecord.h"
#include "core/Timer.h"
#include "device/Audio.h"

namespace device {

// A short advert of one story, scene after scene under its title.
struct Trailer {
    QString title;
    QString cover;       // A picture resource, shown first and at the end.
    QStringList scenes;  // Picture resources.
    QString music;       // An audio resource.
    JSON_MEMBERS(title, cover, scenes, music)
};

struct AdNetworkSettings {
    double fillRate = 0.8;
    int seconds = 20;
    int closableAfter = 5;
    double answerSeconds = 0.6;
    QList<Trailer> trailers;
    JSON_MEMBERS(fillRate, seconds, closableAfter, answerSeconds, trailers)
};

class RewardedVideo : public QObject {
    Q_OBJECT
public:
    static constexpr auto kCompleted = "COMPLETED";
    static constexpr auto kSkipped = "SKIPPED";

    // Whether loads find an advert as often as the fill rate says, always or never.
    enum class Fill { ByRate, Always, Never };

    struct Playing {
        Trailer trailer;
        QString placement;
        int secondsLeft = 0;
        bool closable = false;
    };

    RewardedVideo(const Content& content, IAudio& audio);

    // Phones without the library are told apart by this; every desktop has it.
    bool IsSupported() const { return true; }
    void Initialize(const QString& gameId, bool testMode);
    void Load(const QString& placement);
    void Show(const QString& placement);

    const AdNetworkSettings& Settings() const { return _settings; }
    // The advert on the screen, if any.
    const std::optional<Playing>& Current() const { return _playing; }
    // The viewer closes the advert on the screen.
    void Close();

    void SetFill(Fill fill) { _fill = fill; }
    void FailNextShow() { _failNextShow = true; }

signals:
    void InitializationComplete();
    void InitializationFailed(const QString& error, const QString& message);
    void AdLoaded(const QString& placement);
    void AdFailedToLoad(const QString& placement, const QString& error, const QString& message);
    void ShowFailed(const QString& placement, const QString& error, const QString& message);
    void ShowStarted(const QString& placement);
    void ShowCompleted(const QString& placement, const QString& state);
    void PlayingChanged();

private:
    // Runs the action that much later, unless this is gone by then.
    Task<> AnswerAsync(double seconds, std::function<void()> action);
    bool Fills();
    void Tick();

    const Content& _content;
    IAudio& _audio;
    AdNetworkSettings _settings;
    bool _initialized = false;
    Fill _fill = Fill::ByRate;
    bool _failNextShow = false;
    int _requests = 0;
    int _shown = 0;
    std::optional<QString> _loaded;  // The placement of the advert that waits.
    std::optional<Playing> _playing;
    std::unique_ptr<ISound> _music;
    Timer _countdown{TimeKind::Real};
};

}  // namespace device
