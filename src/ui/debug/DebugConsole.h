// The in-game debug console: a panel of options that one container declares, grouped by category, and a view of the
// log. Every build carries it, and it shows nothing until it is started: at the start of a debug build, or in any build
// by the access code of the referral screen. Once started it opens with F12 or the gesture its view describes.
//
// The container declares its options once; the console calls their readers whenever it draws them, and again for one
// option when the container announces that its value changed.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "ui/debug/DebugLogModel.h"
#include "ui/debug/DebugOptionsModel.h"

class DebugLog;

namespace ui {

struct DebugOption {
    enum class Kind { Action, Text, Integer, Choice };

    // The option's own name: what `NotifyChanged` announces.
    QString name;
    QString category;
    // Within its category, lower first; options without one follow in the order declared.
    std::optional<int> sort;
    // Shown instead of the name, when given.
    QString label;
    Kind kind = Kind::Action;
    // Action.
    std::function<void()> run;
    // Text: a QString; Integer: an int, kept inside [minimum, maximum] before it is written; Choice: the chosen index.
    std::function<QVariant()> read;
    std::function<void(const QVariant&)> write;
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
    // Choice: the names of the values, by index.
    QStringList choices;
};

class DebugConsole : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool initialized READ IsInitialized NOTIFY OnInitialized)
    Q_PROPERTY(bool panelVisible READ PanelVisible NOTIFY OnPanelVisibilityChanged)
    Q_PROPERTY(ui::DebugOptionsModel* options READ OptionsModel CONSTANT)
    Q_PROPERTY(ui::DebugLogModel* log READ LogModel CONSTANT)
public:
    explicit DebugConsole(DebugLog& log);

    // Switches the console on for the run. Every call raises `OnStarted`, so that whoever starts it can add to it.
    void Start();
    bool IsInitialized() const { return _initialized; }

    // The option container's options; they replace any declared before.
    void SetOptions(std::vector<DebugOption> options);
    const std::vector<DebugOption>& Options() const { return _options; }
    // The container's property-changed notification: that option is read again.
    void NotifyChanged(const QString& name);

    bool PanelVisible() const { return _panelVisible; }
    // Nothing happens before the console is started.
    Q_INVOKABLE void ShowPanel();
    Q_INVOKABLE void HidePanel();
    // What the key and the gesture do.
    Q_INVOKABLE void TogglePanel();

    DebugLog& Log() { return _log; }
    DebugOptionsModel* OptionsModel() const { return _optionsModel; }
    DebugLogModel* LogModel() const { return _logModel; }

signals:
    void OnStarted();
    void OnInitialized();
    void OnPanelVisibilityChanged(bool visible);
    void OnOptionChanged(const QString& name);
    void OnOptionsChanged();

private:
    void SetPanelVisible(bool visible);

    DebugLog& _log;
    std::vector<DebugOption> _options;
    DebugOptionsModel* _optionsModel;
    DebugLogModel* _logModel;
    bool _initialized = false;
    bool _panelVisible = false;
};

}  // namespace ui
