#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class TypeInfo;
template <class T>
class TypeBuilder;

/// Names one object for the whole run: a slot, and which tenant of that slot.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

    /// The current tenant of each slot. Slot 0 has none, so a default id is never alive.
    static const std::uint32_t* generations;
};

/// Anything that a Handle can refer to: scene objects, components, assets and records that have
/// listeners. A copy is another object, with an identity of its own. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return _id; }

    /// True from the call to Destroy on, although handles still reach it until the frame ends.
    bool IsDestroyed() const { return _isDestroyed; }

    /// Called after content, a copy, an animation clip or a state machine wrote registered fields.
    virtual void OnFieldsWritten() {}

    /// Called once the file that describes this object has been read. Text that it returns becomes
    /// an error at the object's line.
    virtual std::string FindContentProblem() const { return {}; }

    static int LiveCount();

protected:
    void MarkDestroyed() { _isDestroyed = true; }
    /// Makes every handle to this object null, ahead of freeing it.
    void ReleaseHandles();

private:
    ObjectId _id;
    bool _isDestroyed = false;
};

} // namespace Engine
