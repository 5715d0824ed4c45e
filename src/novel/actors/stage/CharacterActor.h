// The base of all characters. One stands on its position with the middle of its lower edge.
#pragma once

#include "novel/actors/stage/CharactersConfiguration.h"
#include "novel/actors/stage/StageActor.h"

namespace novel {

class CharacterActor : public StageActor {
    Q_OBJECT
    Q_PROPERTY(bool mirrored READ Mirrored NOTIFY changed)
public:
    CharacterActor(const QString& id, const CharacterMetadata& metadata);

    const CharacterMetadata& Metadata() const { return _metadata; }

    Task<> ChangeLookDirectionAsync(LookDirection direction, double seconds);
    bool Mirrored() const;

    void SaveState(StateMap& state, const QString& record) const override;
    Task<> LoadStateAsync(StateMap state, QString record) override;

private:
    CharacterMetadata _metadata;
    LookDirection _lookDirection;
};

}  // namespace novel
