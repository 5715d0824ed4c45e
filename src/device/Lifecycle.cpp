/*
 * Turns reports from the window into signals, dropping repeats and, once quitting has begun, any
 * pause or resume.
 */
#include "device/Lifecycle.h"

#include <utility>

namespace device {

void Lifecycle::Pause() {
    if (!_quitting && !std::exchange(_paused, true)) emit OnPause();
}

void Lifecycle::Resume() {
    if (!_quitting && std::exchange(_paused, false)) emit OnResume();
}

void Lifecycle::Quit() {
    if (!std::exchange(_quitting, true)) emit OnQuit();
}

}  // namespace device
