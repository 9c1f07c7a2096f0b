#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity>
class InlineFunction;

/// Holds a callable inside itself, so that storing one never allocates. A callable that does not
/// fit is a compile error. It stays where it was made: there is no copy and no move.
template <class... Arguments, std::size_t Capacity>
class InlineFunction<void(Arguments...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Clear(); }

    template <class Callable>
    void Set(Callable callable)
    {
        static_assert(sizeof(Callable) <= Capacity, "Capture less: one handle in place of values");
        static_assert(alignof(Callable) <= alignof(std::max_align_t));
        Clear();
        new (_storage) Callable(std::move(callable));
        _call = [](void* stored, Arguments... arguments) {
            (*static_cast<Callable*>(stored))(arguments...);
        };
        _destroy = [](void* stored) { static_cast<Callable*>(stored)->~Callable(); };
    }

    void Clear()
    {
        _call = nullptr;
        if (_destroy)
            std::exchange(_destroy, nullptr)(_storage);
    }

    /// Does nothing when empty.
    void operator()(Arguments... arguments)
    {
        if (_call)
            _call(_storage, arguments...);
    }

private:
    alignas(std::max_align_t) std::byte _storage[Capacity];
    void (*_call)(void*, Arguments...) = nullptr;
    void (*_destroy)(void*) = nullptr;
};

} // namespace Engine
