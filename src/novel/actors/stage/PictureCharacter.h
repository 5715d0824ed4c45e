// A character with one picture for each appearance.
#pragma once

#include "novel/actors/stage/CharacterActor.h"

namespace novel {

class PictureCharacter : public CharacterActor {
    Q_OBJECT
public:
    PictureCharacter(const QString& id, const CharacterMetadata& metadata, Content& content)
        : CharacterActor(id, metadata), _content(content) {}

    Task<> ChangeAppearanceAsync(QString appearance, double seconds) override;
    // One that was never given an appearance is shown in its default one.
    Task<> ChangeVisibilityAsync(bool visible, double seconds) override;

private:
    const Content& _content;
};

}  // namespace novel
