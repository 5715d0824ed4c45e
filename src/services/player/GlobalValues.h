// How numbers, flags and dates are kept in the engine's text variables.
// What is absent or empty reads as the default. So does unreadable text, with a warning; reading never rewrites it.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace novel {
class VariableManager;
}

namespace GlobalValues {

std::optional<QString> FindText(const QString& name);
QString ReadText(const QString& name);
void WriteText(const QString& name, const QString& text);

int ReadInt(const QString& name);
void WriteInt(const QString& name, int value);
// The same for a service that is handed the variables.
int ReadInt(const novel::VariableManager& variables, const QString& name);
void WriteInt(novel::VariableManager& variables, const QString& name, int value);

// True only for the number 1.
bool ReadFlag(const QString& name);
void WriteFlag(const QString& name, bool value);

// The first moment of the year 1, which stands for "never".
QDateTime MinimumDate();
// Gives the minimum date for unreadable text, without a warning.
QDateTime ReadDate(const QString& name);
void WriteDate(const QString& name, const QDateTime& date);

}  // namespace GlobalValues
