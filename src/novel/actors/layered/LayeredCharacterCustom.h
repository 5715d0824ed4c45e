// A character made of layers, whose template is "<its folder>.json". An appearance is a composition: it changes only
// the layers that it names.
#pragma once

#include <list>

#include "novel/actors/layered/LayeredCharacterBehaviourCustom.h"
#include "novel/actors/stage/CharacterActor.h"

namespace novel {

class LayeredCharacterCustom : public CharacterActor {
    Q_OBJECT
public:
    LayeredCharacterCustom(const QString& id, const CharacterMetadata& metadata, Content& content,
                           BigPrefabService& bigPrefabService);

    // The whole look as one composition, with the changes that still wait for a part.
    QString Appearance() const override;
    // Changes are applied in the order given, so a look that needs no part cannot overtake one that does.
    Task<> ChangeAppearanceAsync(QString appearance, double seconds) override;
    void Dispose() override { _changes.Cancel(); }

private:
    Task<> RestoreAppearanceAsync(QString appearance) override;
    Task<> ComposeAsync(QString composition, double seconds, Task<> earlier);

    LayeredCharacterBehaviourCustom _behaviour;
    std::list<QString> _waiting;
    Task<> _lastComposition;
    CancellationSource _changes;
};

}  // namespace novel
