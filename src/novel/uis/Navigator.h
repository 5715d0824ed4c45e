// How screens and services open, close and ask after one another. A UI is named by its class, or by an interface that
// it implements: a folder that must reach a screen above it owns a small interface, and the screen implements it. A
// rename therefore fails to compile instead of quietly finding nothing. There is no look-up by name here; names are for
// scripts.
//
//     navigator.Hide<IExitPopup>();
//     if (navigator.IsShowing<StatsUI>()) return "hubpower";
//     if (auto* home = navigator.Find<IHomeScreen>()) home->SelectStory(storyId);
//
// Each call takes the first UI that is a T, in the order the UIs were added. Show and Hide are the UI's own, overrides
// included. A game without such a UI answers null and false, and showing or hiding it does nothing.
#pragma once

#include "novel/uis/UIManager.h"

namespace novel {

class Navigator : public Service {
    Q_OBJECT
public:
    explicit Navigator(const UIManager& uis) : _uis(uis) {}

    template <class T>
    T* Find() const {
        return _uis.GetUI<T>();
    }

    template <class T>
    bool IsShowing() const {
        const ManagedUI* ui = UIOf<T>();
        return ui && ui->Visible();
    }

    template <class T>
    void Show() const {
        if (ManagedUI* ui = UIOf<T>()) ui->Show();
    }

    template <class T>
    void Hide() const {
        if (ManagedUI* ui = UIOf<T>()) ui->Hide();
    }

    // The UI that implements the interface, to follow its visibility.
    template <class T>
    ManagedUI* UIOf() const {
        static_assert(std::is_polymorphic_v<T>, "An interface that a UI implements needs a virtual destructor");
        return dynamic_cast<ManagedUI*>(Find<T>());
    }

private:
    const UIManager& _uis;
};

}  // namespace novel
