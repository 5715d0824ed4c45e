// The presenter of a screen, panel or popup. It holds the logic and works while hidden; its view only binds to it.
// `Visible` changes inside the call to show or hide, and the opacity follows over the fade time.
#pragma once

#include <QObject>

#include "core/Tween.h"
#include "novel/state/StateMap.h"

namespace novel {

// From back to front. Within a layer, the UI shown last is in front.
enum class UILayer { Reading, Printer, Choices, StoryBar, Page, Navigation, Screen, Popup, Loading, Overlay, System };

// What a UI has to do with the state of the running story.
enum class StoryRole {
    // Hidden by a reset; slots and rollback restore whether it is visible.
    Saved,
    // Hidden by a reset or a load, and never restored.
    HiddenOnLoad,
    // Untouched by all of them.
    Independent,
};

struct UIOptions {
    UILayer layer = UILayer::Screen;
    StoryRole role = StoryRole::Saved;
    double fadeTime = 0.25;
    // While it is visible, no input reaches what lies behind it.
    bool modal = false;
    // Takes no input until it has faded in, so that the second tap of a quick double tap on what showed it does not
    // land on it.
    bool inputOnceShown = false;
};

class ManagedUI : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ Visible NOTIFY OnVisibilityChanged)
    Q_PROPERTY(double opacity READ Opacity NOTIFY OnOpacityChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY OnInteractableChanged)
    Q_PROPERTY(double stackOrder READ StackOrder NOTIFY OnStackOrderChanged)
    Q_PROPERTY(bool modal READ Modal NOTIFY OnModalChanged)
public:
    // The constructor only keeps what it is given: services may not be initialised yet.
    explicit ManagedUI(UIOptions options = {}) : _options(options) {}
    // Called once the engine is initialised, when all UIs exist and the global save has been read.
    virtual void Start() {}

    // By default the name of the class.
    QString Name() const;
    const UIOptions& Options() const { return _options; }
    bool Modal() const { return _options.modal; }
    double FadeTime() const { return _options.fadeTime; }
    void SetFadeTime(double seconds) { _options.fadeTime = seconds; }
    // For a UI that keeps input from what lies behind only at times, as a bar does while it explains itself.
    void SetModal(bool modal);

    bool Visible() const { return _visible; }
    double Opacity() const { return _opacity; }
    // Greater is further in front.
    double StackOrder() const;
    // Grows with every show of any UI.
    quint64 ShowNumber() const { return _showNumber; }
    static quint64 LastShowNumber() { return _lastShowNumber; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Q_INVOKABLE virtual void Show();
    Q_INVOKABLE virtual void Hide();
    // Every show and hide goes through this. Ends when the fade does, or when another change takes over.
    virtual Task<> ChangeVisibilityAsync(bool visible, std::optional<double> seconds = {});
    // At once, without a fade and without the additions of overrides.
    void SetVisibility(bool visible);

    // Further state for slots and rollback; whether the UI is visible is kept by the UIManager.
    virtual void SerializeState(StateMap&) const {}
    virtual Task<> DeserializeState(StateMap) { return {}; }

signals:
    // Only on real changes.
    void OnVisibilityChanged(bool visible);
    void OnOpacityChanged();
    void OnInteractableChanged();
    void OnStackOrderChanged();
    void OnModalChanged();

protected:
    // Called on real changes, before the signal.
    virtual void HandleVisibilityChanged(bool) {}

private:
    Task<> FadeAsync(bool visible, double seconds);
    Task<> FadeInBeforeInputAsync(bool visible, double seconds);
    Task<> FadeToAsync(double target, double seconds);
    Task<> JumpTo(double opacity);
    void SetOpacity(double opacity);

    static inline quint64 _lastShowNumber = 0;

    UIOptions _options;
    Tween _fade;
    double _opacity = 0;
    quint64 _showNumber = 0;
    bool _visible = false;
    bool _interactable = true;
};

}  // namespace novel
