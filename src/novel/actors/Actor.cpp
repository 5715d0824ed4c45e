/*
 * Stores the new appearance at once and ignores the duration.
 */
#include "novel/actors/Actor.h"

namespace novel {

Task<> Actor::ChangeAppearanceAsync(QString appearance, double) {
    _appearance = std::move(appearance);
    return {};
}

}  // namespace novel
