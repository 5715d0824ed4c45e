/*
 * Converts numbers, flags and dates to and from the text variables of the engine's
 * VariableManager. Calls that give only a name look the manager up in the engine. Flags go through
 * the integer functions and dates through the text ones, so each kind has a single place where its
 * text is read.
 */
#include "services/player/GlobalValues.h"

#include "novel/Engine.h"
#include "novel/state/VariableManager.h"

namespace GlobalValues {

// Tells an absent variable, which gives no value, from an empty one; ReadText turns both into an
// empty string.
std::optional<QString> FindText(const QString& name) {
    return novel::Get<novel::VariableManager>().FindVariable(name);
}

QString ReadText(const QString& name) {
    return FindText(name).value_or(QString());
}

void WriteText(const QString& name, const QString& text) {
    novel::Get<novel::VariableManager>().SetVariableValue(name, text);
}

int ReadInt(const QString& name) {
    return ReadInt(novel::Get<novel::VariableManager>(), name);
}

void WriteInt(const QString& name, int value) {
    WriteInt(novel::Get<novel::VariableManager>(), name, value);
}

int ReadInt(const novel::VariableManager& variables, const QString& name) {
    const QString text = variables.GetVariableValue(name);
    // Leaves before the parse, so that an empty value gives 0 without the warning that text such
    // as 'abc' causes.
    if (text.isEmpty()) return 0;
    const auto number = ParseInt(text);
    if (!number) Log::Warning(Format("{0} holds '{1}', which is not a whole number", name, text));
    return number.value_or(0);
}

void WriteInt(novel::VariableManager& variables, const QString& name, int value) {
    variables.SetVariableValue(name, ToText(value));
}

bool ReadFlag(const QString& name) {
    return ReadInt(name) == 1;
}

void WriteFlag(const QString& name, bool value) {
    WriteInt(name, value ? 1 : 0);
}

QDateTime MinimumDate() {
    // Fixed to UTC, so that the moment is the same in every time zone.
    return {QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
}

QDateTime ReadDate(const QString& name) {
    return ParseDate(ReadText(name)).value_or(MinimumDate());
}

void WriteDate(const QString& name, const QDateTime& date) {
    WriteText(name, ToText(date));
}

}  // namespace GlobalValues
