#include "ui/debug/DebugConsole.h"

#include "core/DebugLog.h"
#include "ui/debug/DebugLogModel.h"
#include "ui/debug/DebugOptionsModel.h"

namespace ui {

// The log's view follows only while the panel shows it, so that a game with the console closed does no work for it.
DebugConsole::DebugConsole(DebugLog& log)
    : _log(log), _optionsModel(new DebugOptionsModel(*this)), _logModel(new DebugLogModel(log, this)) {}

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

void DebugConsole::TogglePanel() {
    _panelVisible ? HidePanel() : ShowPanel();
}

void DebugConsole::SetPanelVisible(bool visible) {
    if (_panelVisible == visible) return;
    _panelVisible = visible;
    // Whoever hears the panel open may refresh what the options show; the rows read it afterwards.
    emit OnPanelVisibilityChanged(visible);
    _logModel->SetFollowing(visible);
    if (visible) _optionsModel->Refresh();
}

}  // namespace ui
