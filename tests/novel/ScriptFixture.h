// A started engine over scratch folders, for tests of the script language and of saved state.
#pragma once

#include "core/DataFolder.h"
#include "core/Log.h"
#include "novel/BuiltInServices.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "support/Testing.h"

namespace novel {

// Takes the place of `print` as a game's own command would: it notes the line, as "author/look: text", and goes on.
struct NoteLine : Command {
    Parameter<QString> Text{this, Nameless, Required | Localizable};
    Parameter<QString> Author{this, "author"};
    Parameter<QString> Look{this, "look"};

    Task<> ExecuteAsync(CommandContext) override {
        const QString speaker = Author.Get() + (Look.HasValue() ? '/' + Look.Get() : QString());
        Get<QStringList>().append(speaker.isEmpty() ? Text.Get() : speaker + ": " + Text.Get());
        return {};
    }
};

class ScriptFixture : public testing::Test {
protected:
    ScriptFixture() { Restart(); }

    // Ends the running engine, if any, and starts another on the same files.
    void Restart(const std::function<void()>& beforeStart = {}) {
        engine.reset();
        data.reset();
        data.emplace(dataFolder.Path());
        engine.emplace(Content({content.Path()}));
        engine->Provide(*data);
        engine->Provide(uis);
        engine->Provide(printed);
        AddBuiltInServices(*engine);
        if (beforeStart) beforeStart();
        Await(engine->InitializeAsync());
        Scripts().Commands().Add<NoteLine>("print", "NoteLine");
    }

    static ScriptManager& Scripts() { return Get<ScriptManager>(); }
    static ScriptPlayer& Player() { return Get<ScriptPlayer>(); }
    static StateManager& State() { return Get<StateManager>(); }
    static VariableManager& Vars() { return Get<VariableManager>(); }

    // In a script written on one line, '|' stands for a line break.
    static QString Lines(QString text) { return text.replace('|', '\n'); }
    void WriteScript(const QString& name, const QString& text) const {
        content.Write("Scripts/" + name + ".story", Lines(text).toUtf8());
    }
    void Play(const QString& text) {
        Await(State().ResetStateAsync());
        Scripts().UnloadAllScripts();
        WriteScript("Main", text);
        Await(Player().PreloadAndPlayAsync("Main"));
        clock.Settle();
    }
    // What was printed since the last call.
    QString Printed() { return std::exchange(printed, {}).join('|'); }

    Clock clock{Clock::Stepped};
    Log::Collector log;
    ScratchFolder content;
    ScratchFolder dataFolder;
    QStringList printed;
    UIRegistry uis;
    std::optional<DataFolder> data;
    std::optional<Engine> engine;
};

}  // namespace novel
