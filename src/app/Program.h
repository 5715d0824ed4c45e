// What the game and the driver do alike before and after their own work.
#pragma once

#include <functional>

// Runs `body` inside a QGuiApplication, offscreen where there is no display, with Qt's messages going to the log.
// An exception becomes one line on the console and the exit code 1.
int RunProgram(int argc, char** argv, const std::function<int()>& body);

bool HasDisplay();

// Starts every log entry that stands for a warning of Qt or of a view.
inline constexpr char kQtWarningPrefix[] = "Qt warning: ";
