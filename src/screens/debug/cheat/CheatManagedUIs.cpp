/*
 * Works on a copy of the UI list held in guarded pointers, which turn null when a UI is destroyed;
 * the null checks here rely on that.
 */
#include "screens/debug/cheat/CheatManagedUIs.h"

#include "novel/uis/UIManager.h"

CheatManagedUIs::CheatManagedUIs(const novel::UIManager& uis) : _uis(uis) {}

void CheatManagedUIs::Initialize() {
    _delay.Once(kListDelaySeconds, [this] { FillList(); });
}

QStringList CheatManagedUIs::Names() const {
    QStringList names;
    for (const auto& ui : _listed) names << (ui ? ui->Name() : QString("(removed)"));
    return names;
}

void CheatManagedUIs::Select(int index) {
    if (index < 0 || index >= _listed.size()) return;
    _selected = index;
    _selectedUI = _listed[index];
    emit changed();
}

void CheatManagedUIs::ShowUI() {
    if (!_selectedUI) return;
    // When the chosen UI is also the one shown before, it is hidden and then shown again.
    if (_previouslyShown) _previouslyShown->Hide();
    _selectedUI->Show();
    _previouslyShown = _selectedUI;
    // The cheat menu answers this by sliding its content away.
    emit GameWanted();
}

void CheatManagedUIs::HideUI() {
    if (_selectedUI) _selectedUI->Hide();
}

void CheatManagedUIs::FillList() {
    _listed.clear();
    for (novel::ManagedUI* ui : _uis.All()) _listed << ui;
    emit changed();
}
