#pragma once

#include <QString>

#include "novel/script/ExpressionFunctions.h"
#include "novel/script/Value.h"

namespace novel {

class VariableManager;

// Works out the expressions of the script language over the story's variables. Every failure is a ScriptError that
// names its cause; what was assigned before it stays assigned.
class Expressions {
public:
    Expressions(VariableManager& variables, const ExpressionFunctions& functions)
        : _variables(&variables), _functions(functions) {}

    // An instance that only checks how expressions are written: it reads, assigns and calls nothing, and its results
    // mean nothing.
    Expressions Checker() const { return Expressions(_functions); }

    // "trust > 2 and not metMira"
    Value Evaluate(QStringView expression) const;
    // "trust += 1; SentLoadTime()"
    void Execute(QStringView statements) const;
    // "Hello, {name}.\n". In markup the values are escaped, since one may be what the player typed.
    QString Interpolate(QStringView text, bool isMarkup = false) const;

private:
    explicit Expressions(const ExpressionFunctions& functions) : _functions(functions) {}

    VariableManager* _variables = nullptr;
    const ExpressionFunctions& _functions;
};

}  // namespace novel
