// Makes the story engine's actors and built-in UIs known to QML, of which the engine itself knows nothing.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/actors/stage/BackgroundManager.h"
#include "novel/actors/stage/CharacterActor.h"
#include "novel/actors/stage/SpawnManager.h"
#include "novel/uis/ChoiceHandlerPanel.h"
#include "novel/uis/ConfirmationPanel.h"
#include "novel/uis/ContinueInputUI.h"
#include "novel/uis/FontSettings.h"
#include "novel/uis/RevealableTextPrinterPanel.h"
#include "novel/uis/VariableInputPanel.h"

namespace ui {

// An empty shell that is never filled with data: its macros register the engine's class under the
// engine's own name, not the struct's. Q_GADGET is there so that moc reads them. QML can then name
// the type but not create one, and the empty string means that no reason is given.
struct StageActorType {
    Q_GADGET
    QML_FOREIGN(novel::StageActor)
    QML_NAMED_ELEMENT(StageActor)
    QML_UNCREATABLE("")
};

// Stage hands its actors out as plain QObject pointers; a registered name lets a view declare or
// test the class it expects.
struct CharacterActorType {
    Q_GADGET
    QML_FOREIGN(novel::CharacterActor)
    QML_NAMED_ELEMENT(CharacterActor)
    QML_UNCREATABLE("")
};

struct SpawnedEffectType {
    Q_GADGET
    QML_FOREIGN(novel::SpawnedEffect)
    QML_NAMED_ELEMENT(SpawnedEffect)
    QML_UNCREATABLE("")
};

// As with the actors, a view can only be given such a panel by C++ code, not make its own.
struct ChoiceHandlerPanelType {
    Q_GADGET
    QML_FOREIGN(novel::ChoiceHandlerPanel)
    QML_NAMED_ELEMENT(ChoiceHandlerPanel)
    QML_UNCREATABLE("")
};

struct ConfirmationPanelType {
    Q_GADGET
    QML_FOREIGN(novel::ConfirmationPanel)
    QML_NAMED_ELEMENT(ConfirmationPanel)
    QML_UNCREATABLE("")
};

struct ContinueInputUIType {
    Q_GADGET
    QML_FOREIGN(novel::ContinueInputUI)
    QML_NAMED_ELEMENT(ContinueInputUI)
    QML_UNCREATABLE("")
};

// The type of FontChanger's `settings` property.
struct FontSettingsType {
    Q_GADGET
    QML_FOREIGN(novel::FontSettings)
    QML_NAMED_ELEMENT(FontSettings)
    QML_UNCREATABLE("")
};

struct RevealableTextPrinterPanelType {
    Q_GADGET
    QML_FOREIGN(novel::RevealableTextPrinterPanel)
    QML_NAMED_ELEMENT(RevealableTextPrinterPanel)
    QML_UNCREATABLE("")
};

struct VariableInputPanelType {
    Q_GADGET
    QML_FOREIGN(novel::VariableInputPanel)
    QML_NAMED_ELEMENT(VariableInputPanel)
    QML_UNCREATABLE("")
};

}  // namespace ui
