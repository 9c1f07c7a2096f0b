/*
 * Gives every object a slot and a generation number, and raises the slot's generation on release,
 * so that ids kept elsewhere stop matching.
 */
#include "engine/base/Object.h"

#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t FirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> free;
};

/// Never freed: objects with static lifetimes give their slots back after main has returned.
Slots& AllSlots()
{
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

constinit const std::uint32_t* ObjectId::generations = &FirstGeneration;

Object::Object()
{
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(FirstGeneration);
        // The push may have moved the array that IsAlive reads through this pointer.
        ObjectId::generations = slots.generations.data();
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object()
{
    ReleaseHandles();
}

void Object::ReleaseHandles()
{
    // The destructor calls this again after an early release; the outdated id keeps the slot from
    // being freed twice.
    if (!_id.IsAlive())
        return;
    ++AllSlots().generations[_id.slot];
    AllSlots().free.push_back(_id.slot);
}

int Object::LiveCount()
{
    // Slot 0 is never handed out, hence the 1.
    return static_cast<int>(AllSlots().generations.size() - 1 - AllSlots().free.size());
}

} // namespace Engine
