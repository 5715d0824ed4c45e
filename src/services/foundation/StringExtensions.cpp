/*
 * Stateless helpers for texts; only the two that change the case of a first character ask the
 * device, for its language's rules.
 */
#include "services/foundation/StringExtensions.h"

#include <QRegularExpression>

#include "device/Device.h"

namespace StringExtensions {

bool CommandHasVariableName(const QString& command) {
    return command.contains("@SetCustomVariable");
}

QString PullVariableNameFromCommand(const QString& command) {
    if (!command.contains('=')) return {};
    // "@SetCustomVariable name=value" is cut to "@SetCustomVariable name", whose second word is
    // "name". Words are split at single spaces, so two spaces before the name give the empty text.
    return command.section('=', 0, 0).section(' ', 1, 1);
}

bool VariableContainsIndex(const QString& variable) {
    static const QRegularExpression index(R"(_\d+$)");
    return variable.contains(index);
}

QString FirstCharToUpper(const QString& input) {
    if (input.isEmpty()) return {};
    return device::Current().terms.Upper(input.left(1)) + input.mid(1);
}

QString FirstCharToLower(const QString& input) {
    if (input.isEmpty()) return {};
    return device::Current().terms.Lower(input.left(1)) + input.mid(1);
}

QString OptimizedSizeTitle(const QString& input) {
    constexpr qsizetype kLongest = 23;
    return input.size() <= kLongest ? input : input.left(kLongest) + "...";
}

qsizetype WholeUnits(const QString& text, qsizetype units) {
    if (text.size() <= units) return text.size();
    // With a surrogate pair at indexes 4 and 5, a limit of 5 gives 4. The check for a positive
    // limit keeps the index from becoming -1.
    return units > 0 && text[units - 1].isHighSurrogate() ? units - 1 : units;
}

QString ToSnakeCase(const QString& value) {
    // Breaks only where a capital follows a small letter or a digit, so "ABTest" gives "abtest".
    static const QRegularExpression wordBreak("([a-z0-9])([A-Z])");
    return QString(value).replace(wordBreak, R"(\1_\2)").toLower();
}

QString SpaceWords(const QString& name) {
    // `\B` spares a capital that begins a word, but each capital in a run is spaced: "ABTest"
    // gives "A B Test".
    static const QRegularExpression innerCapital(R"((\B[A-Z]))");
    return QString(name).replace(innerCapital, R"( \1)");
}

QString ToAnalyticsName(const QString& title) {
    return title.toLower().replace(' ', '_');
}

}  // namespace StringExtensions
