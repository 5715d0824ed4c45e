#pragma once

#include <QSet>
#include <memory>
#include <vector>

#include "core/Cancellation.h"
#include "novel/Service.h"
#include "novel/script/Playback.h"
#include "novel/script/PlayerRecord.h"
#include "novel/script/Script.h"

namespace novel {

class ScriptManager;

// Plays one main script, and any number of one-off scripts beside it. A command that fails is reported and skipped; a
// jump that fails stops the story.
class ScriptPlayer : public Service {
    Q_OBJECT
public:
    explicit ScriptPlayer(ScriptManager& scripts);

    // True also while a line waits for the reader; false after `@stop` and at the end of the script.
    bool Playing() const { return _phase != PlayPhase::Stopped; }
    // The played script, which stays after it has stopped. Null before the first play and after a reset.
    const ScriptPtr& Playlist() const { return _script; }
    // The index in the playlist of the command that runs, or ran last.
    int PlayedIndex() const { return _playedIndex; }
    // The line of that command; an empty name when there is no playlist.
    PlaybackSpot Spot() const;
    // How far down its script that line is, from 0 to 1.
    double Progress() const { return _script ? double(Spot().lineIndex) / std::max(_script->LineCount(), 1) : 0; }

    // Loads and preloads a script and plays it from the top. Completes as soon as play has started; fails when there is
    // no such script.
    Task<> PreloadAndPlayAsync(QString scriptName);
    void Play(ScriptPtr playlist, int index = 0);
    // Plays on from the command after the played one, unless already playing.
    void Continue();
    // Cancels the running command.
    void Stop();
    // Stops the main script and every one-off script, ahead of a reset or a load.
    void StopAll();

    // Plays `text` beside the main script, without moving PlayedIndex. Its jumps redirect the main script once it has
    // ended. It ends with the first error; the token, a reset, a load and a rollback cancel it.
    Task<> PlayOneOffAsync(QString name, QString text, CancellationToken token = {});
    // The same for what a picked choice does, followed by Continue() when `autoPlay` is set. It is part of the saved
    // state while it plays, so a save between the tap and the jump loses nothing.
    Task<> PlayOnSelectAsync(QString name, QString text, bool autoPlay, CancellationToken token = {});

    void ResetService() override;
    void DestroyService() override;
    void SaveServiceState(StateMap& state) const override;
    // Only prepares: the story must not go on before the other services have loaded their part too.
    Task<> LoadServiceStateAsync(StateMap state) override;
    // Goes on with whatever was playing in the state just loaded.
    void ResumeLoaded();

signals:
    // The main script starts or goes on after a stop, or a jump has arrived in another script.
    void OnPlay(const novel::Script& script);
    // The main script has reached `@stop`.
    void OnStop();
    // Before each command whose condition holds, in the main script and in one-off scripts.
    void OnCommandExecutionStart(const novel::Command& command);
    // Raised by the background command when its change is complete.
    void OnAfterBackground(const QString& appearance);
    // From 0 to 1, while a script is prepared for play or for a loaded slot.
    void OnPreloadProgress(double progress);

private:
    struct OneOff;
    struct Destination;

    void Start(ScriptPtr script, int index, bool resumed);
    Task<> RunAsync(ScriptPtr script, bool resumed, CancellationToken token);
    Task<> StartCommand(const ScriptPtr& script, int index, CommandContext context, PlayPhase& phase);
    Task<> PreloadAsync(ScriptPtr script, bool reportProgress, CancellationToken token);

    Task<Destination> FindDestinationAsync(std::vector<Jump> jumps, CancellationToken token);
    void Arrive(const Destination& destination);

    Task<> StartOneOff(OneOffRecord record, bool saved, const CancellationToken& token);
    Task<> RunOneOffAsync(std::shared_ptr<OneOff> oneOff);
    std::vector<OneOffRecord> SavedOneOffs() const;
    void CancelOneOffs();

    ScriptManager& _scripts;
    ScriptPtr _script;
    int _playedIndex = 0;
    PlayPhase _phase = PlayPhase::Stopped;
    std::vector<PlaybackSpot> _returnSpots;
    CancellationSource _run;
    std::vector<std::shared_ptr<OneOff>> _oneOffs;
    QSet<QString> _preloaded;
    std::optional<PlayerRecord> _loaded;
};

}  // namespace novel
