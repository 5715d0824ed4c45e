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

class ViewHost;
class Viewport;

class GameWindow : public QQuickWindow {
    Q_OBJECT
public:
    // Chooses how Qt draws and plays. To be called before the QGuiApplication is made.
    static void PrepareProcess();

    GameWindow(device::Device& device, novel::Engine& engine, Overlays& overlays);
    ~GameWindow() override;

    // Window points to a layout unit.
    double Scale() const;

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
};

}  // namespace ui
