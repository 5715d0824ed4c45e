/*
 * Turns the keyboard manager's signals into a lift for the panel. The manager is looked up once,
 * when the component is complete, and the viewport at each showing, both as singletons of the
 * item's QML engine. If the viewport or window is not there, the lift keeps its last value.
 */
#include "ui/keyboard/DockToKeyboard.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include "core/Log.h"
#include "core/Text.h"
#include "ui/keyboard/NativeKeyboardManager.h"
#include "ui/window/Viewport.h"

namespace ui {

namespace {

template <class T>
T* Singleton(QObject* object, const char* name) {
    QQmlEngine* engine = qmlEngine(object);
    return engine ? engine->singletonInstance<T*>(qmlTypeId("Vantorel.Ui", 1, 0, name)) : nullptr;
}

}  // namespace

DockToKeyboard::DockToKeyboard(QQuickItem* parent) : QQuickItem(parent) {}

// The lookup waits until here because an item has no QML engine yet in its constructor.
void DockToKeyboard::componentComplete() {
    QQuickItem::componentComplete();
    auto* keyboard = Singleton<NativeKeyboardManager>(this, "NativeKeyboardManager");
    if (!keyboard) return;
    connect(keyboard, &NativeKeyboardManager::OnShow, this, &DockToKeyboard::KeyboardShown);
    connect(keyboard, &NativeKeyboardManager::OnHide, this, [this] { SetLift(0); });
}

// The keyboard covers the same share of the canvas as of the screen.
void DockToKeyboard::KeyboardShown(double pixels) {
    const auto* viewport = Singleton<Viewport>(this, "Viewport");
    const QQuickWindow* screen = window();
    if (!viewport || !screen || screen->height() <= 0) return;
    const double canvasHeight = viewport->Height();
    // The window's height is in points, hence the pixel ratio: 900 pixels on a window 800 high at
    // ratio 3 are 900/2400, which lifts a canvas of 1600 by 600.
    const double lift = canvasHeight * pixels / (screen->height() * screen->devicePixelRatio());
    Log::Warning(Format("Keyboard height: {0}", pixels));
    Log::Warning(Format("offset Y: {0}", lift));
    Log::Warning(Format("Canvas Height: {0}", canvasHeight));
    SetLift(lift);
}

void DockToKeyboard::SetLift(double lift) {
    if (std::exchange(_lift, lift) != lift) emit liftChanged();
}

}  // namespace ui
