#include "ui/debug/DebugConsole.h"

#include "core/DebugLog.h"

namespace ui {

DebugConsole::DebugConsole(DebugLog& log) : _log(log) {}

void DebugConsole::Start() {
    if (!std::exchange(_initialized, true)) emit OnInitialized();
    emit OnStarted();
}

void DebugConsole::SetOptions(std::vector<DebugOption> options) {
    _options = std::move(options);
    emit OnOptionsChanged();
}

void DebugConsole::NotifyChanged(const QString& name) {
    emit OnOptionChanged(name);
}

void DebugConsole::ShowPanel() {
    if (_initialized) SetPanelVisible(true);
}

void DebugConsole::HidePanel() {
    SetPanelVisible(false);
}

void DebugConsole::SetPanelVisible(bool visible) {
    if (_panelVisible == visible) return;
    _panelVisible = visible;
    emit OnPanelVisibilityChanged(visible);
}

}  // namespace ui
