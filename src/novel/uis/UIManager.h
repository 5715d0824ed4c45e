// Creates the managed UIs, finds them by type, interface or name, and keeps their state with the story's. Screens and
// services reach one another through the Navigator; names are for scripts and content.
#pragma once

#include "novel/Engine.h"
#include "novel/uis/ManagedUI.h"

namespace novel {

// The UIs that the manager creates, in order. They are added while the game is wired, before the engine starts.
class UIRegistry {
public:
    // T's constructor is given what it asks for, like a service's, so what it takes must be complete here. The name is
    // the class's unless one is given; further names find the same UI.
    template <class T>
    void Add(QStringList names = {}) {
        _entries.push_back({names, [](Engine& engine) -> std::unique_ptr<ManagedUI> { return engine.Construct<T>(); }});
    }

private:
    friend class UIManager;
    struct Entry {
        QStringList names;
        std::unique_ptr<ManagedUI> (*create)(Engine&);
    };
    std::vector<Entry> _entries;
};

class UIManager : public Service {
    Q_OBJECT
public:
    UIManager(Engine& engine, UIRegistry& registry) : _engine(engine), _registry(registry) {}

    // In the order added.
    const std::vector<ManagedUI*>& All() const { return _uis; }

    // The first UI that is a T, be it a class or an interface; null when there is none.
    template <class T>
    T* GetUI() const {
        for (ManagedUI* ui : _uis) {
            if (auto* found = dynamic_cast<T*>(ui)) return found;
        }
        return nullptr;
    }
    // By a name that a script or the content gives.
    ManagedUI* GetUI(const QString& name) const;

    // Takes in a UI made while the game runs, such as an actor's panel. It stays until it is removed.
    template <class T>
    T& AddUI(std::unique_ptr<T> ui) {
        T& added = *ui;
        Adopt(std::move(ui));
        if (_engine.Initialized()) added.Start();
        return added;
    }
    // The UI is deleted once the running code has returned. Null is ignored.
    void RemoveUI(ManagedUI* ui);

    Task<> InitializeServiceAsync() override;
    void BeginStateChange() override;
    void EndStateChange() override;
    void DestroyService() override;
    void SaveServiceState(StateMap& state) const override;
    Task<> LoadServiceStateAsync(StateMap state) override;

signals:
    void OnInitializationProgress(double progress);
    void OnUIAdded(novel::ManagedUI* ui);

private:
    void Adopt(std::unique_ptr<ManagedUI> ui);
    // Safe to walk while UIs come and go.
    std::vector<QPointer<ManagedUI>> Snapshot() const { return {_uis.begin(), _uis.end()}; }

    Engine& _engine;
    UIRegistry& _registry;
    std::vector<ManagedUI*> _uis;
    QHash<QString, QString> _otherNames;
    // While a reset or load is under way: the show number at its beginning. What was shown since then stays.
    std::optional<quint64> _changeBegunAt;
};

// The running engine's first UI that is a T; null when there is none, or none yet. For static facades and script
// commands, which no constructor can hand a Navigator.
template <class T>
T* FindUI() {
    const auto* uis = Find<UIManager>();
    return uis ? uis->GetUI<T>() : nullptr;
}

}  // namespace novel
