#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace novel {

class Command;

// The commands that scripts may use, found by alias or by class name, in any case. Plain lines are played by the one
// whose alias is "print". Changes apply to scripts parsed afterwards.
class CommandRegistry {
public:
    // A command whose alias is taken replaces the earlier one, under that one's class name too.
    template <typename T>
    void Add(const QString& alias, const QString& className) {
        Add(alias, className, []() -> std::unique_ptr<Command> { return std::make_unique<T>(); });
    }

    // Null for an unknown name.
    std::unique_ptr<Command> Create(QStringView name) const;

private:
    using Factory = std::unique_ptr<Command> (*)();
    struct Entry {
        QString alias;
        QString className;
        Factory create;
    };

    void Add(const QString& alias, const QString& className, Factory create);

    std::vector<Entry> _entries;
};

}  // namespace novel
