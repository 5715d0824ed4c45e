#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/Cancellation.h"
#include "novel/script/Parameter.h"

namespace novel {

class Script;
struct Playback;

// What one run of a command is given.
struct CommandContext {
    // Cancelled when the story is stopped, redirected, reset, loaded or rolled back.
    CancellationToken token;
    // The command was under way when the state just loaded was saved, and now runs again: what it had done by then is
    // part of that state. A line must not be added to a chat twice, for instance.
    bool resumed = false;
    // For the commands that steer the story. It may only be used before the command first waits.
    Playback* playback = nullptr;
};

// One playable line of a script. A command declares its parameters as members, is added to the CommandRegistry, and
// keeps no state between runs: the same object runs each time the story passes its line.
//
//     class Notice : public novel::Command {
//     public:
//         novel::Parameter<QString> Text{this, "text", novel::Localizable};
//         novel::Parameter<double> HideAfter{this, "hideAfter"};
//         Task<> ExecuteAsync(novel::CommandContext context) override;
//     };
class Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Q_DISABLE_COPY_MOVE(Command)

    // The command outlives the task. Whatever it throws is reported with the script and the line.
    virtual Task<> ExecuteAsync(CommandContext context) = 0;
    // Runs for every command that overrides it before its script starts. Parameters that are dynamic cannot be known
    // yet.
    virtual Task<> PreloadAsync() { return {}; }
    // What PreloadAsync loads, the same for each command of its class that loads the same thing, so that a script
    // preloads each thing once; empty when it loads nothing. None when that is known only as it loads: each such
    // command is preloaded. Asked once the script is translated.
    virtual std::optional<QString> Preloaded() const { return std::nullopt; }
    // The story goes on after a command that failed; one that steers it decides here what happens instead.
    virtual void SteerAfterFailure(Playback& /*playback*/) {}
    // True for a command whose every wait carries its context's token, so that its task ends as soon as that is
    // cancelled: the player then awaits the task as it is, instead of guarding it with the token once more.
    virtual bool EndsWithItsToken() const { return false; }

    // Begins a run: forgets the values of the run before and answers whether the `if` parameter holds. Throws a
    // ScriptError for a line that is faulty.
    bool BeginRun();

    bool IsFaulty() const { return !_fault.isEmpty(); }
    // Whether its class overrides PreloadAsync.
    bool Preloads() const { return _preloads; }
    const Script& OwningScript() const { return *_script; }
    // Counted from 0, with blank lines and comments.
    int LineIndex() const { return _lineIndex; }
    // By the name scripts use, in any case; null when the command has no such parameter.
    const ParameterBase* FindParameter(QStringView name) const { return Find(name); }
    // The texts of the line that a translation stands in for, as written, in the order of the parameters' declaration.
    std::vector<QStringView> Originals() const;

private:
    friend class CommandRegistry;
    friend class ParameterBase;
    friend class ScriptParser;

    struct KnownValue {
        const ParameterBase* parameter;
        QString text;
    };

    ParameterBase* Find(QStringView name) const;

    // Declared before any parameter, since each links itself into this list.
    ParameterBase* _parameters = nullptr;
    const Script* _script = nullptr;
    std::vector<KnownValue> _valuesOfRun;
    // The texts without {values}, read once for each translation of the script: every run gives the same text, which
    // whatever keeps it (a printed line, the backlog) then shares.
    std::vector<KnownValue> _plainTexts;
    int _plainTextsTranslation = -1;
    // What the parser found wrong with the line. Playing it fails with this.
    QString _fault;
    int _lineIndex = 0;
    bool _isPlainLine = false;
    bool _preloads = false;

public:
    ConditionParameter Condition{this, "if"};
    Parameter<bool> Wait{this, "wait"};
};

}  // namespace novel
