#include "ui/window/GameWindow.h"

#include <malloc.h>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QScreen>

#include "core/Content.h"
#include "novel/uis/UIManager.h"
#include "ui/images/ContentImages.h"
#include "ui/images/EmojiImages.h"
#include "ui/images/SharedPictures.h"
#include "ui/keyboard/NativeKeyboardManager.h"
#include "ui/window/BackAction.h"
#include "ui/window/ManagedUIHost.h"
#include "ui/window/ViewHost.h"
#include "ui/window/Viewport.h"

namespace ui {

namespace {

QQuickItem* CreateCanvas(QQmlEngine& qml, const device::Device& device) {
    qml.addImportPath("qrc:/qt/qml");
    qml.addImageProvider(Content::kImageProvider, new ContentImages(device.content));
    qml.addImageProvider("emoji", new EmojiImages);
    qml.addImageProvider("shared", new SharedPictures(device.sharing));
    QQmlComponent component(&qml, QUrl("qrc:/qt/qml/Vantorel/Ui/window/GameCanvas.qml"));
    if (!component.isReady()) throw Error(component.errorString());
    return qobject_cast<QQuickItem*>(component.create());
}

void Fill(QQuickItem* item, QQuickItem* parent) {
    item->setParent(parent);
    item->setParentItem(parent);
    const auto resize = [item, parent] { item->setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, item, resize);
    QObject::connect(parent, &QQuickItem::heightChanged, item, resize);
    resize();
}

// Escape stands for a phone's back key. Held down, it goes back once.
bool IsBackKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat();
}

QSize FirstSize(const QScreen& screen) {
    const QSize room = screen.availableSize() * 0.9;
    return Viewport::kDesignSize.scaled(room.boundedTo(Viewport::kDesignSize * 1.25), Qt::KeepAspectRatio);
}

// Whether the machine has a graphics device at all. Without one OpenGL can only be drawn by the processor, and asking
// the driver which renderer it has would load it, a tenth of a second before the first frame, for nothing.
bool HasGraphicsDevice() {
    const QStringList devices =
        QDir("/dev/dri").entryList(QDir::System) + QDir("/dev").entryList({"nvidia*"}, QDir::System);
    return !devices.isEmpty();
}

// Whether OpenGL cannot be had, or would be drawn by the processor.
bool OpenGLIsSoftware() {
    if (!HasGraphicsDevice()) return true;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return true;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name).toLower();
    context.doneCurrent();
    return renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
           renderer.contains("software");
}

}  // namespace

void GameWindow::PrepareProcess() {
    // Otherwise every thread that has once decoded a picture keeps the memory for it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
    // The threaded render loop would run the animations itself, at the screen's rate and off our Clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The default media backend shows no video without a sound server.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

void GameWindow::ChooseRenderer() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) return;
    if (QGuiApplication::platformName() == "offscreen") return;  // Qt draws in software there already
    if (OpenGLIsSoftware()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

GameWindow::GameWindow(device::Device& device, novel::Engine& engine, Overlays& overlays)
    : _lifecycle(device.lifecycle),
      _systemDialogs(device),
      _canvas(CreateCanvas(_qml, device)),
      _viewport(_qml.singletonInstance<Viewport*>(qmlTypeId("Vantorel.Ui", 1, 0, "Viewport"))),
      // Made now, so that it hears a keyboard that opens before any view follows it.
      _keyboard(
          _qml.singletonInstance<NativeKeyboardManager*>(qmlTypeId("Vantorel.Ui", 1, 0, "NativeKeyboardManager"))) {
    _qml.setIncubationController(incubationController());
    setTitle("Vantorel");
    setColor(QColor("#0B0A12"));
    setMinimumSize(Viewport::kDesignSize / 2);
    resize(FirstSize(*screen()));
    _canvas->setParentItem(contentItem());
    FitCanvas();

    ShowScenes(device.scenes);
    AwaitManagedUIs(engine);
    ShowOverlays(overlays);
    AddHost(AddLayer())->SetPresenter(&_systemDialogs);

    connect(this, &QWindow::widthChanged, this, &GameWindow::FitCanvas);
    connect(this, &QWindow::heightChanged, this, &GameWindow::FitCanvas);
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { state == Qt::WindowMinimized ? _lifecycle.Pause() : _lifecycle.Resume(); });
}

GameWindow::~GameWindow() {
    disconnect(this, nullptr, this, nullptr);
    _canvas.reset();
}

double GameWindow::Scale() const {
    return _viewport->Scale();
}

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::Close) _lifecycle.Quit();
    if (IsBackKey(*event)) {
        BackAction::Press(*this);
        return true;
    }
    return QQuickWindow::event(event);
}

QQuickItem* GameWindow::AddLayer() {
    auto* layer = new QQuickItem;
    Fill(layer, _canvas.get());
    return layer;
}

ViewHost* GameWindow::AddHost(QQuickItem* layer) {
    auto* host = new ViewHost;
    QQmlEngine::setContextForObject(host, _qml.rootContext());
    Fill(host, layer);
    return host;
}

void GameWindow::ShowScenes(device::Scenes& scenes) {
    ViewHost* host = AddHost(AddLayer());
    connect(&scenes, &device::Scenes::OnPresenterChanged, host,
            [host, &scenes] { host->SetPresenter(scenes.Presenter()); });
    host->SetPresenter(scenes.Presenter());
}

// The engine's services exist by the time it first reports progress.
void GameWindow::AwaitManagedUIs(novel::Engine& engine) {
    QQuickItem* layer = AddLayer();
    const auto show = [this, layer, &engine] { ShowManagedUIs(engine.Get<novel::UIManager>(), layer); };
    if (engine.Find<novel::UIManager>()) return show();
    connect(&engine, &novel::Engine::OnInitializationProgress, layer, show, Qt::SingleShotConnection);
}

void GameWindow::ShowManagedUIs(novel::UIManager& uis, QQuickItem* layer) {
    const auto show = [this, layer](novel::ManagedUI* ui) {
        auto* host = new ManagedUIHost(*ui);
        Fill(host, layer);
        host->ShowIn(*AddHost(host));
    };
    connect(&uis, &novel::UIManager::OnUIAdded, layer, show);
    std::ranges::for_each(uis.All(), show);
}

// The overlays there from the start are not seen in the first frame: their views, a tenth of a second of work, are
// made once it is on the screen, after whatever else waits for that. The hosts keep the overlays' order meanwhile.
void GameWindow::ShowOverlays(Overlays& overlays) {
    QQuickItem* layer = AddLayer();
    const auto show = [this, layer, &overlays](QObject* presenter) {
        ViewHost* host = AddHost(layer);
        host->setZ(overlays.InFront(presenter) ? 1 : 0);
        connect(presenter, &QObject::destroyed, host, &QObject::deleteLater);
        return host;
    };
    connect(&overlays, &Overlays::OnAdded, layer,
            [show](QObject* presenter) { show(presenter)->SetPresenter(presenter); });
    for (QObject* presenter : overlays.All()) {
        ViewHost* host = show(presenter);
        connect(
            this, &QQuickWindow::frameSwapped, host, [host, presenter] { host->SetPresenter(presenter); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

void GameWindow::FitCanvas() {
    _viewport->FitInto(size());
}

}  // namespace ui
