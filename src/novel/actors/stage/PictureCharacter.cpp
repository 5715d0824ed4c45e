/*
 * Maps each appearance to one picture in the character's folder.
 */
#include "novel/actors/stage/PictureCharacter.h"

namespace novel {

Task<> PictureCharacter::ChangeAppearanceAsync(QString appearance, double seconds) {
    return ChangeToPictureAsync(_content, Metadata().FolderOf(Id()), appearance, seconds);
}

Task<> PictureCharacter::ChangeVisibilityAsync(bool visible, double seconds) {
    // This comes first and takes no time, so the picture is set before the figure starts to show.
    if (visible && Appearance().isEmpty()) ChangeAppearanceAsync(Metadata().DefaultAppearance, 0);
    return CharacterActor::ChangeVisibilityAsync(visible, seconds);
}

}  // namespace novel
