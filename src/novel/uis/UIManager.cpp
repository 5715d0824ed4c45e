/*
 * Owns the managed UIs and carries their visibility through story resets, saves and loads.
 * Creating and starting are separate steps: the registered UIs are all adopted during
 * initialization, and start only once the engine is initialized. A state change first hides the
 * story's UIs; a load then restores each UI's own state before it settles which of them are
 * visible. The loops that start, hide or load UIs walk a snapshot of guarded pointers, because a
 * UI may be removed on the way.
 */
#include "novel/uis/UIManager.h"

namespace novel {
namespace {

// The names of the visible UIs, from back to front.
const QString kRecord = "UIManager.GameState";

}  // namespace

ManagedUI* UIManager::GetUI(const QString& name) const {
    // A name without an entry stands for itself: with the names A and B registered for one UI, B
    // is turned into A, and A is looked up as it is.
    const auto found = std::ranges::find(_uis, _otherNames.value(name, name), &ManagedUI::Name);
    return found == _uis.end() ? nullptr : *found;
}

void UIManager::Adopt(std::unique_ptr<ManagedUI> ui) {
    ui->setParent(this);
    emit OnUIAdded(_uis.emplace_back(ui.release()));
}

void UIManager::RemoveUI(ManagedUI* ui) {
    // Null and a UI that was already removed are not in the list, so they end here and are not
    // scheduled for deletion.
    if (std::erase(_uis, ui) == 0) return;
    ui->deleteLater();
}

Task<> UIManager::InitializeServiceAsync() {
    size_t created = 0;
    for (const auto& [names, create] : _registry._entries) {
        auto ui = create(_engine);
        if (!names.isEmpty()) ui->setObjectName(names.first());
        for (const QString& name : names.mid(1)) _otherNames.insert(name, names.first());
        Adopt(std::move(ui));
        emit OnInitializationProgress(double(++created) / double(_registry._entries.size()));
    }
    // Subscribed last, so that the UIs start on services that have done their own set-up.
    _engine.AddPostInitializationTask([this] {
        _engine.WhenInitialized(this, [uis = Snapshot(), this] {
            for (const auto& ui : uis) {
                // A UI that another one's Start removed still exists until its deferred deletion,
                // so a non-null pointer is not enough and the list decides.
                if (std::ranges::count(_uis, ui.data()) > 0) ui->Start();
            }
        });
        return Task<>();
    });
    co_return;
}

void UIManager::BeginStateChange() {
    _changeBegunAt = ManagedUI::LastShowNumber();
    for (const auto& ui : Snapshot()) {
        if (ui && ui->Options().role != StoryRole::Independent) ui->SetVisibility(false);
    }
}

void UIManager::EndStateChange() {
    _changeBegunAt.reset();
}

// RemoveUI only schedules the deletion. The second loop deletes the children at once, including
// UIs removed earlier that still wait for theirs, and reads the list anew each time because a
// deleted child leaves it.
void UIManager::DestroyService() {
    while (!_uis.empty()) RemoveUI(_uis.back());
    // Now rather than later, while the services that they refer to are still there.
    while (!children().isEmpty()) delete children().last();
}

void UIManager::SaveServiceState(StateMap& state) const {
    std::vector<const ManagedUI*> visible;
    for (const ManagedUI* ui : _uis) {
        ui->SerializeState(state);
        if (ui->Visible() && ui->Options().role == StoryRole::Saved) visible.push_back(ui);
    }
    // Loading shows the names in this order, so UIs with the show numbers 3 and 7 are stacked the
    // same way again.
    std::ranges::sort(visible, {}, &ManagedUI::ShowNumber);
    QStringList names;
    for (const ManagedUI* ui : visible) names.append(ui->Name());
    state.Set(kRecord, names);
}

Task<> UIManager::LoadServiceStateAsync(StateMap state) {
    const auto visible = state.Get<QStringList>(kRecord).value_or(QStringList());
    for (const auto& ui : Snapshot()) {
        if (ui) co_await ui->DeserializeState(state);
    }
    // With a change begun at 10, a UI shown as number 12 stays though the record lacks it, and one
    // with number 8 is hidden. Without a change under way the latest number is the limit, so no UI
    // counts as newly shown.
    const quint64 keptAfter = _changeBegunAt.value_or(ManagedUI::LastShowNumber());
    // Taken anew, since UIs may have come or gone during the awaits above.
    for (const auto& ui : Snapshot()) {
        if (!ui || ui->Options().role == StoryRole::Independent) continue;
        if (ui->ShowNumber() <= keptAfter && !visible.contains(ui->Name())) ui->SetVisibility(false);
    }
    for (const QString& name : visible) {
        ManagedUI* ui = GetUI(name);
        if (ui && ui->Options().role == StoryRole::Saved) ui->SetVisibility(true);
    }
}

}  // namespace novel
