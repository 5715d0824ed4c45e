// What the game and the driver do alike before and after their own work.
#pragma once

#include <QMessageLogger>
#include <QString>
#include <functional>

// Runs `body` inside a QGuiApplication, offscreen where there is no display, with Qt's messages going to the log.
// An exception becomes one line on the console and the exit code 1.
int RunProgram(int argc, char** argv, const std::function<int()>& body);

bool HasDisplay();

// Qt's debug and info messages are debug lines of the log; its warnings are warnings, and its critical and fatal
// messages asserts, each with the place Qt names as the debug console's stack.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

// Starts every log entry that stands for a warning of Qt or of a view.
inline constexpr char kQtWarningPrefix[] = "Qt warning: ";
