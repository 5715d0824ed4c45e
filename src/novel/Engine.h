// The story engine's entry: a registry of services, and the one call that creates and initialises them.
//
// There is one Engine at a time. A constructor names what it needs as reference parameters, and gets them from the
// registry: services by class or interface, provided objects, configurations (as `const T&`) and the Engine itself.
// A `Later<T>` parameter is found at its first use instead (novel/Later.h).
//
//     engine.Provide(device.preferences);
//     engine.Add<CustomSaves, ICustomSaves>();
//     engine.Add<LoginService>({.priority = StartPhase::SignIn, .doNotReset = true});
#pragma once

#include <QObject>
#include <limits>
#include <typeindex>
#include <unordered_map>

#include "core/Content.h"
#include "novel/Configuration.h"
#include "novel/Later.h"
#include "novel/Service.h"

namespace novel {

// The phases of the start-up that the engine's own services need. A game names its own between and after them, each
// after what it orders; a service that starts after what its constructor takes needs none.
namespace StartPhase {
// The state manager: its post-initialisation task, which reads the settings and the global save, comes first.
inline constexpr int State = std::numeric_limits<int>::min();
// The variables, which other services read as they start.
inline constexpr int Variables = State + 1;
// Whatever needs no phase of its own.
inline constexpr int Ordinary = 0;
}  // namespace StartPhase

struct ServiceOptions {
    // A StartPhase: lower first, equals in the order added. What a constructor takes is initialised before it anyway.
    int priority = StartPhase::Ordinary;
    // Keeps its state when a jump between scripts resets the services.
    bool doNotReset = false;
};

class Engine : public QObject {
    Q_OBJECT
public:
    struct Registered {
        Service* service;
        ServiceOptions options;
    };

    explicit Engine(Content content);
    ~Engine() override;
    // Throws when there is none.
    static Engine& Current();
    static bool Exists();

    // Makes an object that outlives the engine available as a T.
    template <class T>
    void Provide(T& object) {
        _entries[typeid(T)] = [&object] { return const_cast<std::remove_const_t<T>*>(&object); };
        _lookups = ++lastLookups;
    }

    // Keeps a part that is no service, and provides it as a T. Parts go after the services, in the reverse order of
    // their keeping.
    template <class T>
    T& Keep(std::unique_ptr<T> part) {
        T& kept = *part;
        _parts.emplace_back(std::move(part));
        Provide(kept);
        return kept;
    }

    // A service that `InitializeAsync` will create, found by its class and by these interfaces.
    template <class T, class... Interfaces>
    void Add(ServiceOptions options = {}) {
        Publish<T, Interfaces...>(AddSlot(options, [this] { return std::unique_ptr<Service>(Construct<T>()); }));
    }

    // A ready-made service, found from now on. It is initialised and reset with the others.
    template <class T, class... Interfaces>
    T& AddReady(std::unique_ptr<T> service) {
        T& ready = *service;
        Publish<T, Interfaces...>(AddReadySlot(std::move(service)));
        return ready;
    }

    // Null when there is none, or none yet.
    template <class T>
    T* Find() {
        if (FoundBefore<T>().lookups == _lookups) return FoundBefore<T>().object;
        return Remember(static_cast<T*>(Find(typeid(T))));
    }

    // Throws when there is none.
    template <class T>
    T& Get() {
        if constexpr (ConfigurationAsset<T>) {
            return Configuration<std::remove_const_t<T>>();
        } else {
            if (FoundBefore<T>().lookups == _lookups) return *FoundBefore<T>().object;
            return *Remember(static_cast<T*>(Get(typeid(T))));
        }
    }

    // The built-in configuration of that type, read on first use. Assigning to it replaces it for all who refer to it.
    template <ConfigurationAsset T>
    T& Configuration() {
        auto& kept = _configurations[typeid(T)];
        if (!kept) kept = std::make_shared<T>(ReadBuiltInConfiguration<T>(_content));
        return *static_cast<T*>(kept.get());
    }

    // Makes a T, handing its constructor what it asks for.
    template <class T, class... Given>
    std::unique_ptr<T> Construct(Given... given) {
        static_assert(sizeof...(Given) <= kMostParameters,
                      "T is abstract, or its constructor takes a value that is not a Later");
        if constexpr (std::is_constructible_v<T, Given&...>) {
            return std::unique_ptr<T>(new T(given...));
        } else if constexpr (sizeof...(Given) <= kMostParameters) {
            return Construct<T>(given..., Dependency<T>{*this});
        }
    }

    // Creates the services and initialises them one at a time, runs the post-initialisation tasks (the first of which
    // reads the global save) and raises `OnInitializationFinished`.
    Task<> InitializeAsync();
    void AddPostInitializationTask(std::function<Task<>()> task);
    bool Initialized() const { return _initialized; }
    // Calls `action` at once when the engine is initialised, otherwise when it has finished.
    void WhenInitialized(const QObject* receiver, std::function<void()> action);

    // In the order of their initialisation.
    const std::vector<Registered>& Services() const { return _services; }
    const Content& GetContent() const { return _content; }

    // A story runs as an automated test play.
    bool IsPlayingTest = false;
    // Another device has taken over the player.
    bool TerminatedSession = false;

signals:
    void OnInitializationProgress(double progress);
    void OnInitializationFinished();

private:
    static constexpr size_t kMostParameters = 20;
    using Factory = std::function<std::unique_ptr<Service>()>;

    // Turns into whatever a constructor's parameter refers to.
    template <class Dependent>
    struct Dependency {
        Engine& engine;

        template <class T>
            requires(!std::same_as<const T, const Dependent> && !kIsLater<std::remove_const_t<T>>)
        operator T&() const {
            return engine.Get<T>();
        }

        template <class T>
        operator Later<T>() const {
            Engine* registry = &engine;
            return Later<T>([registry]() -> T& { return registry->Get<T>(); });
        }
    };

    struct Slot {
        ServiceOptions options;
        Factory create;
        Service* service = nullptr;
        bool beingCreated = false;
        bool ordered = false;
    };

    template <class T, class... Interfaces>
    void Publish(Slot& slot) {
        PublishAs<T, T>(slot);
        (PublishAs<T, Interfaces>(slot), ...);
    }

    template <class T, class As>
    void PublishAs(Slot& slot) {
        _entries[typeid(As)] = [this, &slot]() -> As* { return static_cast<T*>(Resolve(slot)); };
        _lookups = ++lastLookups;
    }

    // What the registry answered for a T, for as long as its `lookups` is the running engine's: commands ask for the
    // same few services for every line, and a look-up by type hashes the type's name.
    template <class T>
    struct Found {
        quint64 lookups = 0;
        T* object = nullptr;
    };
    template <class T>
    static Found<T>& FoundBefore() {
        static Found<T> found;
        return found;
    }
    // Only once all services exist, since until then a look-up may create one, and only what was found.
    template <class T>
    T* Remember(T* object) {
        if (object && _servicesCreated) FoundBefore<T>() = {_lookups, object};
        return object;
    }

    Slot& AddSlot(ServiceOptions options, Factory create);
    Slot& AddReadySlot(std::unique_ptr<Service> service);
    Service* Resolve(Slot& slot);
    void CreateServices();
    void* Find(std::type_index type);
    void* Get(std::type_index type);

    Content _content;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _configurations;
    std::unordered_map<std::type_index, std::function<void*()>> _entries;
    std::vector<std::unique_ptr<Slot>> _slots;
    // In the order of their creation.
    std::vector<std::unique_ptr<Service>> _owned;
    std::vector<Registered> _services;
    std::vector<std::function<Task<>()>> _postInitializationTasks;
    std::vector<std::shared_ptr<void>> _parts;
    size_t _servicesStarted = 0;
    // Changes with every change of the registry, and from one engine to the next.
    quint64 _lookups = 0;
    static inline quint64 lastLookups = 0;
    bool _servicesCreated = false;
    bool _creating = false;
    bool _initialized = false;
};

// The running engine's registry, for static facades and script commands. Everything else names what it needs in its
// constructor.
template <class T>
T& Get() {
    return Engine::Current().Get<T>();
}

template <class T>
T* Find() {
    return Engine::Exists() ? Engine::Current().Find<T>() : nullptr;
}

}  // namespace novel
