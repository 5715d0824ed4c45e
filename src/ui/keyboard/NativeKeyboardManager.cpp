/*
 * Brings two sources together in Show and Hide: the signals of Qt's input method, and the calls of
 * a platform's listener. Both keep the shown state in step with what was last announced.
 */
#include "ui/keyboard/NativeKeyboardManager.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWindow>

#include "core/Text.h"

namespace ui {

NativeKeyboardManager::NativeKeyboardManager() : NativeKeyboardManager(QGuiApplication::inputMethod()) {}

NativeKeyboardManager::NativeKeyboardManager(QInputMethod* input) {
    if (input) Listen(input);
}

// Qt measures the keyboard in points of the window; a listener reports pixels of the screen.
void NativeKeyboardManager::Listen(QInputMethod* input) {
    // Visibility and rectangle change separately, so either signal checks both; a visible keyboard
    // without height counts as closed. OnHide comes only after a showing, while OnShow repeats at
    // each change.
    const auto follow = [this, input] {
        const double points = input->keyboardRectangle().height();
        if (!input->isVisible() || points <= 0) {
            if (_shown) Hide();
            return;
        }
        const QWindow* window = QGuiApplication::focusWindow();
        Show(points * (window ? window->devicePixelRatio() : qGuiApp->devicePixelRatio()));
    };
    connect(input, &QInputMethod::visibleChanged, this, follow);
    connect(input, &QInputMethod::keyboardRectangleChanged, this, follow);
}

void NativeKeyboardManager::OnKeyboardShow(const QString& height) {
    if (const auto pixels = ParseDouble(height.trimmed())) Show(*pixels);
}

void NativeKeyboardManager::OnKeyboardHide(const QString& /*text*/) {
    // Unlike the input method's path, this announces a hide even when nothing was shown.
    Hide();
}

void NativeKeyboardManager::Show(double height) {
    // Set before the signal, so that a slot asking IsShown already gets the new state.
    _shown = true;
    emit OnShow(height);
}

void NativeKeyboardManager::Hide() {
    _shown = false;
    emit OnHide();
}

}  // namespace ui
