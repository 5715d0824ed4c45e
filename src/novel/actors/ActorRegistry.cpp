/*
 * Registers the engine's own classes under their class names, so that default metadata such as
 * "ChoiceHandler" finds its factory. Add needs the complete class, hence the includes. Adding a
 * class of the same name later replaces the entry.
 */
#include "novel/actors/ActorRegistry.h"

#include "novel/actors/choices/ChoiceHandler.h"
#include "novel/actors/layered/LayeredCharacterCustom.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/actors/stage/PictureCharacter.h"
#include "novel/uis/ChoiceHandlerPanel.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/RevealableTextPrinterPanel.h"

namespace novel {

ActorRegistry::ActorRegistry() {
    characters.Add<PictureCharacter>();
    characters.Add<LayeredCharacterCustom>();
    printerPanels.Add<RevealableTextPrinterPanel>();
    choiceHandlers.Add<ChoiceHandler>();
    choicePanels.Add<ChoiceHandlerPanel>();
}

}  // namespace novel
