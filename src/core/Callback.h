// A `void()` callable that can only be moved: what waits for a task, or for a cancellation.
//
// Unlike std::function it keeps a callable of up to five pointers in place, shared pointers and all, so that waiting
// costs no allocation; a larger one goes to the heap. Calling an empty one is an error.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

class Callback {
public:
    Callback() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<std::remove_cvref_t<F>&>)
    Callback(F&& function) {
        Emplace<std::remove_cvref_t<F>>(std::forward<F>(function));
    }
    Callback(Callback&& other) noexcept { TakeFrom(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    void operator()() { _ops->call(_storage); }

private:
    static constexpr size_t kInPlace = 5 * sizeof(void*);

    struct Ops {
        void (*call)(void* storage);
        // Moves the callable into `to`, leaving nothing in `from`.
        void (*relocate)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class F>
    static constexpr bool kFitsInPlace =
        sizeof(F) <= kInPlace && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F, class Given>
    void Emplace(Given&& function) {
        if constexpr (kFitsInPlace<F>) {
            new (_storage) F(std::forward<Given>(function));
            static constexpr Ops ops{
                [](void* storage) { (*static_cast<F*>(storage))(); },
                [](void* from, void* to) noexcept {
                    new (to) F(std::move(*static_cast<F*>(from)));
                    static_cast<F*>(from)->~F();
                },
                [](void* storage) noexcept { static_cast<F*>(storage)->~F(); },
            };
            _ops = &ops;
        } else {
            new (_storage) F*(new F(std::forward<Given>(function)));
            static constexpr Ops ops{
                [](void* storage) { (**static_cast<F**>(storage))(); },
                [](void* from, void* to) noexcept { new (to) F*(*static_cast<F**>(from)); },
                [](void* storage) noexcept { delete *static_cast<F**>(storage); },
            };
            _ops = &ops;
        }
    }

    void TakeFrom(Callback& other) noexcept {
        if (!other._ops) return;
        other._ops->relocate(other._storage, _storage);
        _ops = std::exchange(other._ops, nullptr);
    }

    void Reset() noexcept {
        if (const Ops* ops = std::exchange(_ops, nullptr)) ops->destroy(_storage);
    }

    alignas(std::max_align_t) std::byte _storage[kInPlace];
    const Ops* _ops = nullptr;
};
