#include "screens/debug/cheat/CheatMenuUI.h"

#include "novel/Engine.h"

CheatMenuUI::CheatMenuUI(novel::Engine& engine)
    : ManagedUI({.layer = novel::UILayer::Overlay, .role = novel::StoryRole::Independent}), _engine(engine) {
    _screenTests = &Add<CheatScreenTests>();
}

CheatMenuUI::~CheatMenuUI() = default;

template <class T>
T& CheatMenuUI::Add() {
    auto section = _engine.Construct<T>();
    T& added = *section;
    _sections.push_back(std::move(section));
    return added;
}

void CheatMenuUI::Start() {
    _engine.WhenInitialized(this, [this] {
        for (const auto& section : _sections) section->Initialize();
    });
}

void CheatMenuUI::HandleVisibilityChanged(bool visible) {
    for (const auto& section : _sections) section->HandleMenuVisibilityChanged(visible);
}
