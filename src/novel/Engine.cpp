/*
 * Creates services on demand, starts them in dependency order and takes them down in reverse.
 * Adding one makes a slot, and _entries maps each published type to a call that resolves it.
 * CreateServices resolves the slots by priority while constructors pull in what they need through
 * the same look-up. The resulting _services list is the order in which InitializeAsync starts
 * them.
 */
#include "novel/Engine.h"

#include <cxxabi.h>
#include <QScopedValueRollback>

#include "core/Clock.h"

namespace novel {
namespace {

Engine* current = nullptr;

QString NameOf(std::type_index type) {
    // __cxa_demangle allocates with malloc, hence std::free; on failure it returns null and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Engine::Engine(Content content) : _content(std::move(content)) {
    Q_ASSERT(!current);
    current = this;
    Provide(*this);
    Provide(_content);
}

Engine::~Engine() {
    // A service that looks for another while they are destroyed must not find one that is gone.
    _servicesCreated = false;
    // The remembered look-ups are static and outlive the engine; a new number makes them all
    // stale.
    _lookups = ++lastLookups;
    while (_servicesStarted > 0) _services[--_servicesStarted].service->DestroyService();
    _services.clear();
    // Last created goes first, so a service is destroyed while those its constructor took still
    // exist.
    while (!_owned.empty()) {
        const auto service = std::move(_owned.back());
        _owned.pop_back();
        for (const auto& slot : _slots) {
            // Cleared before the service's destructor runs at the end of this round, so look-ups
            // from there get null.
            if (slot->service == service.get()) slot->service = nullptr;
        }
    }
    while (!_parts.empty()) _parts.pop_back();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error("The story engine does not exist");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

Engine::Slot& Engine::AddSlot(ServiceOptions options, Factory create) {
    // Slots live on the heap because _entries keeps references to them while the vector grows and
    // is sorted.
    return *_slots.emplace_back(std::make_unique<Slot>(options, std::move(create)));
}

Engine::Slot& Engine::AddReadySlot(std::unique_ptr<Service> service) {
    Slot& slot = AddSlot({}, {});
    slot.service = _owned.emplace_back(std::move(service)).get();
    return slot;
}

// While the services are being created, asking for one creates it: so each comes after what its constructor takes.
Service* Engine::Resolve(Slot& slot) {
    if (!_creating || slot.ordered) return slot.service;
    // If A takes B and B takes A, resolving A reaches A again before it is ordered, and this stops
    // the endless recursion.
    if (slot.beingCreated) throw Error("The constructors of some services need one another");
    slot.beingCreated = true;
    if (!slot.service) {
        auto service = slot.create();
        slot.service = _owned.emplace_back(std::move(service)).get();
    }
    slot.ordered = true;
    // Added only after create() has returned, so whatever the constructor asked for is already in
    // the list, even with a higher priority value.
    _services.push_back({slot.service, slot.options});
    return slot.service;
}

void Engine::CreateServices() {
    // Reset even if a constructor throws. No constructor may add a service, since the loop below
    // is walking _slots.
    const QScopedValueRollback creating(_creating, true);
    std::ranges::stable_sort(_slots, {}, [](const auto& slot) { return slot->options.priority; });
    for (const auto& slot : _slots) Resolve(*slot);
    _servicesCreated = true;
}

void* Engine::Find(std::type_index type) {
    const auto entry = _entries.find(type);
    return entry == _entries.end() ? nullptr : entry->second();
}

void* Engine::Get(std::type_index type) {
    if (void* found = Find(type)) return found;
    throw Error(Format("The engine has no {0}", NameOf(type)));
}

Task<> Engine::InitializeAsync() {
    if (!_services.empty()) throw Error("The story engine is initialised only once");
    CreateServices();
    while (_servicesStarted < _services.size()) {
        // Counted before the wait, so an engine destroyed during the start also calls
        // DestroyService on the service that was still starting.
        co_await _services[_servicesStarted++].service->InitializeServiceAsync();
        emit OnInitializationProgress(double(_servicesStarted) / double(_services.size()));
        co_await EndOfFrame();
    }
    // By index and by copy, since a task may add another.
    for (size_t i = 0; i < _postInitializationTasks.size(); ++i) {
        const auto task = _postInitializationTasks[i];
        co_await task();
    }
    _postInitializationTasks.clear();
    // Set before the signal, so a WhenInitialized call made by a receiver runs at once instead of
    // waiting for a signal already under way.
    _initialized = true;
    emit OnInitializationFinished();
}

void Engine::AddPostInitializationTask(std::function<Task<>()> task) {
    _postInitializationTasks.push_back(std::move(task));
}

void Engine::WhenInitialized(const QObject* receiver, std::function<void()> action) {
    if (_initialized) return action();
    // The connection fires once and goes with the receiver, so a receiver destroyed earlier is not
    // called.
    connect(this, &Engine::OnInitializationFinished, receiver, std::move(action), Qt::SingleShotConnection);
}

}  // namespace novel
