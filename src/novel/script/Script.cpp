#include "novel/script/Script.h"

#include <algorithm>

namespace novel {

std::optional<int> Script::FindLabel(const QString& label) const {
    const auto found = _labels.constFind(label);
    return found == _labels.cend() ? std::nullopt : std::optional(*found);
}

int Script::IndexAtLine(int lineIndex) const {
    const auto found = std::ranges::lower_bound(_commands, lineIndex, {}, &Command::LineIndex);
    return static_cast<int>(found - _commands.begin());
}

std::optional<QString> Script::RawText(int lineIndex) const {
    const int index = IndexAtLine(lineIndex);
    if (index == CommandCount() || _commands[index]->LineIndex() != lineIndex) return std::nullopt;
    const ParameterBase* main = _commands[index]->FindParameter({});
    if (!main || !main->HasValue()) return std::nullopt;
    return main->Raw();
}

}  // namespace novel
