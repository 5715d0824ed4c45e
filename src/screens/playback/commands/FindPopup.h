#pragma once

#include "core/Log.h"
#include "novel/uis/UIManager.h"

// The popup that a command shows. A missing one is logged, and the story goes on without it.
template <class T>
T* FindPopup() {
    T* popup = novel::FindUI<T>();
    if (!popup) Log::Warning(Format("The game has no {0}.", T::staticMetaObject.className()));
    return popup;
}
