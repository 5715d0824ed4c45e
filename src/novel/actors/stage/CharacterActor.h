// The base of all characters. One stands on its position with the middle of its lower edge.
#pragma once

#include "novel/actors/stage/CharactersConfiguration.h"
#include "novel/actors/stage/StageActor.h"

namespace novel {

class CharacterActor : public StageActor {
    Q_OBJECT
    Q_PROPERTY(bool mirrored READ Mirrored NOTIFY changed)
    Q_PROPERTY(bool speaking READ IsSpeaking NOTIFY OnIsSpeakingChanged)
public:
    CharacterActor(const QString& id, const CharacterMetadata& metadata);

    const CharacterMetadata& Metadata() const { return _metadata; }

    Task<> ChangeLookDirectionAsync(LookDirection direction, double seconds);
    bool Mirrored() const;

    // A character speaks while a line of theirs is being revealed, unless lip sync is not allowed.
    bool IsSpeaking() const { return _speaking; }
    void NotifyIsSpeakingChanged(bool speaking);
    void AllowLipSync(bool active);

    void SaveState(StateMap& state, const QString& record) const override;
    Task<> LoadStateAsync(StateMap state, QString record) override;

signals:
    void OnIsSpeakingChanged(bool speaking);
    void onStartedSpeaking();
    void onFinishedSpeaking();

private:
    CharacterMetadata _metadata;
    LookDirection _lookDirection;
    bool _speaking = false;
    bool _lipSyncAllowed = true;
};

}  // namespace novel
