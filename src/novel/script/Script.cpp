/*
 * Finds commands by label or line, and works out anew which of them are worth preloading whenever
 * the translation changes.
 */
#include "novel/script/Script.h"

#include <QSet>
#include <algorithm>
#include <typeinfo>

namespace novel {

std::optional<int> Script::FindLabel(const QString& label) const {
    const auto found = _labels.constFind(label);
    return found == _labels.cend() ? std::nullopt : std::optional(*found);
}

int Script::IndexAtLine(int lineIndex) const {
    const auto found = std::ranges::lower_bound(_commands, lineIndex, {}, &Command::LineIndex);
    return static_cast<int>(found - _commands.begin());
}

void Script::SetTranslation(Translation translation) {
    _translation = std::move(translation);
    ++_translationCount;
    // Comes last, since Preloaded may read parameters through the new translation.
    ListPreloading();
}

void Script::ListPreloading() {
    _preloading.clear();
    QSet<QString> listed;
    for (const int index : _mayPreload) {
        const Command& command = *_commands[index];
        if (command.IsFaulty()) continue;
        std::optional<QString> loaded;
        try {
            loaded = command.Preloaded();
        } catch (const std::exception&) {
            // Its preload reports what is wrong.
        }
        // Without a value, as after an exception, the command is listed with no test for
        // duplicates.
        if (loaded) {
            if (loaded->isEmpty()) continue;
            const QString thing = QLatin1String(typeid(command).name()) + u'\n' + *loaded;
            if (listed.contains(thing)) continue;
            listed.insert(thing);
        }
        _preloading.push_back(index);
    }
}

std::optional<QString> Script::RawText(int lineIndex) const {
    const int index = IndexAtLine(lineIndex);
    // IndexAtLine may land on a later line's command, which is not the one asked for.
    if (index == CommandCount() || _commands[index]->LineIndex() != lineIndex) return std::nullopt;
    const ParameterBase* main = _commands[index]->FindParameter({});
    if (!main || !main->HasValue()) return std::nullopt;
    return main->Raw();
}

}  // namespace novel
