// The portrait window. From back to front it shows the active scene, the managed UIs, the overlays and the system's
// dialogs, all scaled as a whole. Minimising pauses the game and closing quits it; Escape is a phone's back key (see
// BackAction). It must go before what it shows.
#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include "device/Device.h"
#include "ui/window/ClockAnimations.h"
#include "ui/window/Overlays.h"
#include "ui/window/SystemDialogs.h"

namespace novel {
class Engine;
class UIManager;
}  // namespace novel

namespace ui {

class NativeKeyboardManager;
class ViewHost;
class Viewport;

class GameWindow : public QQuickWindow {
    Q_OBJECT
public:
    // Chooses how Qt draws and plays. To be called before the QGuiApplication is made.
    static void PrepareProcess();
    // Where OpenGL is drawn by the processor itself, as on a virtual display or without a graphics card, chooses Qt's
    // software renderer: it repaints only what changed, where the rasteriser redraws the whole window at every frame
    // on every core, and keeps records of its own that grow. A renderer named in Qt's environment is kept. To be called
    // once the QGuiApplication is made, before the first window.
    static void ChooseRenderer();

    GameWindow(device::Device& device, novel::Engine& engine, Overlays& overlays);
    ~GameWindow() override;

    // Window points to a layout unit.
    double Scale() const;
    // The one that the views of this window follow.
    NativeKeyboardManager& Keyboard() const { return *_keyboard; }

protected:
    bool event(QEvent* event) override;

private:
    QQuickItem* AddLayer();
    // A host that fills a layer, in front of what is there.
    ViewHost* AddHost(QQuickItem* layer);
    void ShowScenes(device::Scenes& scenes);
    void AwaitManagedUIs(novel::Engine& engine);
    void ShowManagedUIs(novel::UIManager& uis, QQuickItem* layer);
    void ShowOverlays(Overlays& overlays);
    void FitCanvas();

    device::Lifecycle& _lifecycle;
    ClockAnimations _animations;
    SystemDialogs _systemDialogs;
    QQmlEngine _qml;
    std::unique_ptr<QQuickItem> _canvas;
    Viewport* _viewport;
    NativeKeyboardManager* _keyboard;
};

}  // namespace ui
