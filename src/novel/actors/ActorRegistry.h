// The classes that actor metadata may name. The game adds its own while it is wired:
//
//     auto& actors = engine.Get<novel::ActorRegistry>();
//     actors.characters.Add<FlipCard>();
//     actors.choicePanels.Add<ChoiceHandlerPanelWithCost>();
//
// A constructor takes `(const QString& id, const Metadata&)`, and after those what it needs from the engine's registry.
#pragma once

#include "novel/Engine.h"

namespace novel {

class CharacterActor;
class ChoiceHandler;
class ChoicePanel;
class TextPrinterPanel;
struct CharacterMetadata;
struct ChoiceHandlerMetadata;
struct TextPrinterMetadata;

template <class Base, class Metadata>
class Implementations {
public:
    // Metadata names it by its class, without the namespace.
    template <std::derived_from<Base> T>
    void Add() {
        const QString name = QString(T::staticMetaObject.className()).section("::", -1);
        _factories[name] = [](const QString& id, const Metadata& metadata) -> std::unique_ptr<Base> {
            return Engine::Current().Construct<T>(id, metadata);
        };
    }

    // Throws for an unknown name.
    std::unique_ptr<Base> Create(const QString& name, const QString& id, const Metadata& metadata) const {
        const Factory create = _factories.value(name);
        if (!create) throw Error(Format("'{0}' is configured with the unknown class '{1}'", id, name));
        return create(id, metadata);
    }

private:
    using Factory = std::unique_ptr<Base> (*)(const QString&, const Metadata&);
    QHash<QString, Factory> _factories;
};

class ActorRegistry : public Service {
    Q_OBJECT
public:
    // Starts with the engine's own classes.
    ActorRegistry();

    Implementations<CharacterActor, CharacterMetadata> characters;
    Implementations<TextPrinterPanel, TextPrinterMetadata> printerPanels;
    Implementations<ChoiceHandler, ChoiceHandlerMetadata> choiceHandlers;
    Implementations<ChoicePanel, ChoiceHandlerMetadata> choicePanels;
};

}  // namespace novel
