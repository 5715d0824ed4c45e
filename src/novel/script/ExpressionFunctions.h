#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "novel/script/Value.h"

namespace novel {

// The functions that expressions may call, found by name in any case. Starts with the built-in ones.
//
//     functions.Add("ToLower", 1, [](Arguments arguments) { return arguments[0].ToText().toLower(); });
class ExpressionFunctions {
public:
    using Arguments = std::span<const Value>;
    using Body = std::function<Value(Arguments)>;
    static constexpr int kAnyCount = -1;

    struct Function {
        QString name;
        int argumentCount;
        Body body;
    };

    ExpressionFunctions();

    // Replaces a function of the same name. The body is only called with `argumentCount` arguments.
    void Add(QString name, int argumentCount, Body body);
    const Function* Find(QStringView name) const;

private:
    std::vector<Function> _functions;
};

}  // namespace novel
