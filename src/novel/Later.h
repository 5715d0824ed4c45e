// What a constructor names but uses only once everything exists: found at its first use, so that it need not exist
// yet and does not start before the one that names it. It breaks a cycle (two that call each other), and lets a
// service that starts early name one that starts late.
//
//     CustomSaves(novel::StateManager& state, novel::Later<IGlobalSaveUploader> uploader);
//     _uploader->SaveData();
//
// Never use it inside the constructor itself. A test hands in what it has at hand: `Later<T>(object)`.
#pragma once

#include <functional>

namespace novel {

template <class T>
class Later {
public:
    // Found at once: for tests, and for whoever has the object already.
    Later(T& now) : _found(&now) {}
    explicit Later(std::function<T&()> find) : _find(std::move(find)) {}

    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

private:
    T& Get() const {
        if (!_found) _found = &_find();
        return *_found;
    }

    std::function<T&()> _find;
    mutable T* _found = nullptr;
};

template <class T>
inline constexpr bool kIsLater = false;
template <class T>
inline constexpr bool kIsLater<Later<T>> = true;

}  // namespace novel
