#pragma once

#include "engine/base/Event.h"

namespace OrbPackage {

/// The event that models and screens talk through: Add, Remove and Raise are Engine::Event's.
/// It costs nothing until someone listens, and is never saved.
template <class... Args>
class OrbAction : public Engine::Event<Args...> {
public:
    void RemoveAllListener() { this->Clear(); }
};

} // namespace OrbPackage
