#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "novel/script/ScriptProblem.h"

namespace novel {

class Expressions;

// The texts of one script in another language: a file of "< original" lines, each followed by its "> translation". It
// holds no commands, so a translation can neither change what a story does nor move its lines.
class Translation {
public:
    Translation() = default;
    // Pairs that cannot be used are left out and added to `problems`.
    Translation(const QString& name, QString text, const Expressions& evaluator, std::vector<ScriptProblem>& problems);

    std::optional<QStringView> Find(QStringView original) const;
    // Those that it has a translation for, in no particular order.
    QList<QStringView> Originals() const { return _pairs.keys(); }

private:
    QString _text;  // the pairs point into it
    QHash<QStringView, QStringView> _pairs;
};

}  // namespace novel
