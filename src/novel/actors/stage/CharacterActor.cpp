/*
 * Adds a look direction to the stage actor and derives from it whether the picture is mirrored.
 * The direction is saved under its own key beside the stage actor's state.
 */
#include "novel/actors/stage/CharacterActor.h"

namespace novel {
namespace {

const QString kLookDirection = ".LookDirection";

}  // namespace

CharacterActor::CharacterActor(const QString& id, const CharacterMetadata& metadata)
    : StageActor(id, {.y = 0, .depth = 50}), _metadata(metadata), _lookDirection(metadata.BakedLookDirection) {}

Task<> CharacterActor::ChangeLookDirectionAsync(LookDirection direction, double seconds) {
    // Asking for the present direction announces nothing.
    if (std::exchange(_lookDirection, direction) == direction) return {};
    return AnnounceChangeAsync(seconds);
}

bool CharacterActor::Mirrored() const {
    const LookDirection baked = _metadata.BakedLookDirection;
    // Mirroring needs two differing sides; if either direction is Center, the picture stays as it
    // is.
    return baked != LookDirection::Center && _lookDirection != LookDirection::Center && _lookDirection != baked;
}

void CharacterActor::SaveState(StateMap& state, const QString& record) const {
    StageActor::SaveState(state, record);
    state.Set(record + kLookDirection, _lookDirection);
}

Task<> CharacterActor::LoadStateAsync(StateMap state, QString record) {
    // The key is built before the record name is moved on below.
    _lookDirection = state.Get<LookDirection>(record + kLookDirection).value_or(_metadata.BakedLookDirection);
    return StageActor::LoadStateAsync(std::move(state), std::move(record));
}

}  // namespace novel
