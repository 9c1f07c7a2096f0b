#pragma once

#include "engine/base/Assert.h"

#include <memory>

namespace Engine {

/// Something that each kind of device provides in its own way. `Interface` derives from this; the
/// program installs one implementation at start-up, and the game calls `Interface::Current()`.
///
/// A service answers on the main thread, and never inside the call that asks.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Current()
    {
        ENGINE_ASSERT(_current != nullptr);
        return *_current;
    }

    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments)
    {
        auto service = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        _current = service;
        return *service;
    }

private:
    friend Interface;
    Service() = default;

    static inline std::shared_ptr<Interface> _current;
};

} // namespace Engine
