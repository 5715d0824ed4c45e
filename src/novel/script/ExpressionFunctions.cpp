/*
 * Holds the functions that expressions can call, the built-in ones and those added later, in one
 * list searched by name.
 */
#include "novel/script/ExpressionFunctions.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "novel/script/Syntax.h"

namespace novel {
namespace {

Value Random(ExpressionFunctions::Arguments arguments) {
    const qint64 first = std::llround(arguments[0].ToNumber());
    const qint64 second = std::llround(arguments[1].ToNumber());
    // The upper bound of bounded() is exclusive, hence the + 1. The ends may come in either order:
    // Random(6, 1) draws from 1 up to and including 6.
    const qint64 drawn = QRandomGenerator::global()->bounded(std::min(first, second), std::max(first, second) + 1);
    return static_cast<double>(drawn);
}

}  // namespace

ExpressionFunctions::ExpressionFunctions() {
    Add("Random", 2, Random);
    Add("Min", 2, [](Arguments values) { return std::min(values[0].ToNumber(), values[1].ToNumber()); });
    Add("Max", 2, [](Arguments values) { return std::max(values[0].ToNumber(), values[1].ToNumber()); });
    Add("Round", 1, [](Arguments values) { return std::round(values[0].ToNumber()); });
    // Both values have been worked out by the time this picks one, so a call inside the value not
    // chosen has run as well.
    Add("Choose", 3, [](Arguments values) { return values[0].ToBool() ? values[1] : values[2]; });
}

void ExpressionFunctions::Add(QString name, int argumentCount, Body body) {
    std::erase_if(_functions, [&](const Function& function) { return syntax::SameName(function.name, name); });
    _functions.push_back({std::move(name), argumentCount, std::move(body)});
}

const ExpressionFunctions::Function* ExpressionFunctions::Find(QStringView name) const {
    const auto found = std::ranges::find_if(
        _functions, [&](const Function& function) { return syntax::SameName(function.name, name); });
    // The pointer leads into the vector, so it must not be kept across a call of Add.
    return found == _functions.end() ? nullptr : &*found;
}

}  // namespace novel
