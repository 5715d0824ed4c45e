#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "novel/script/Command.h"

namespace novel {

// The commands that scripts may use, found by alias or by class name, in any case. Plain lines are played by the one
// whose alias is "print". Changes apply to scripts parsed afterwards.
class CommandRegistry {
public:
    // A command whose alias is taken replaces the earlier one, under that one's class name too.
    template <typename T>
    void Add(const QString& alias, const QString& className) {
        // Only a command that overrides the preload has one, so a script lists those and passes by the others.
        constexpr bool preloads = !std::is_same_v<decltype(&T::PreloadAsync), Task<> (Command::*)()>;
        Add(alias, className, []() -> std::unique_ptr<Command> { return std::make_unique<T>(); }, preloads);
    }

    // Null for an unknown name.
    std::unique_ptr<Command> Create(QStringView name) const;

private:
    using Factory = std::unique_ptr<Command> (*)();
    struct Entry {
        QString alias;
        QString className;
        Factory create;
        bool preloads = false;
    };

    void Add(const QString& alias, const QString& className, Factory create, bool preloads);

    std::vector<Entry> _entries;
};

}  // namespace novel
