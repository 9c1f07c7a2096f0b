/*
 * Lends out copies of objects and reuses those that are switched off. Both forms of Spawn get a
 * copy from Take, which reuses or makes one and resets its placement, and activate it last.
 * Despawn only switches the copy off, which is what makes it free for the next Take.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/LifeCycle.h"

namespace Engine {
namespace {

std::vector<Handle<Pool>> pools;

} // namespace

Pool* Pool::Find(std::string_view name)
{
    for (Pool* pool : pools)
        if (pool && !pool->IsDestroyed() && pool->_poolName == name)
            return pool;
    return nullptr;
}

Pool& Pool::FindOrCreate(std::string_view name)
{
    if (Pool* found = Find(name))
        return *found;
    // Created without a parent, so the pool's object becomes a root of the active scene.
    Pool* pool = SceneObject::Create("[Pool " + std::string(name) + "]")->Add<Pool>();
    pool->_poolName = name;
    std::erase(pools, nullptr);
    pools.push_back(pool);
    return *pool;
}

bool Pool::DespawnFromAny(SceneObject& object)
{
    for (Pool* pool : pools) {
        if (pool && pool->IsSpawned(object)) {
            pool->Despawn(object);
            return true;
        }
    }
    return false;
}

SceneObject* Pool::Spawn(const SceneObject& original, SceneObject* parent)
{
    SceneObject& object = Take(original, parent);
    object.SetActive(true);
    return &object;
}

SceneObject* Pool::Spawn(const SceneObject& original, Vec3 position, const Quat& rotation,
                         SceneObject* parent)
{
    SceneObject& object = Take(original, parent);
    // Placed before activation, so OnEnabled sees the final position.
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return &object;
}

SceneObject& Pool::Take(const SceneObject& original, SceneObject* parent)
{
    // Must come before the search, which uses each copy's object without a null check.
    std::erase_if(_copies,
                  [](const Copy& copy) { return !copy.object || copy.object->IsDestroyed(); });
    // A copy that switched itself off is as free as one that was given back.
    auto copy = std::ranges::find_if(_copies, [&](const Copy& candidate) {
        return candidate.original == &original && !candidate.object->IsActiveSelf();
    });
    if (copy == _copies.end()) {
        SceneObject& made = TreeCopier::CopyIntoScene(original, &Owner());
        // The new copy has not been refreshed yet, so switching it off here holds back its
        // callbacks until Spawn activates it.
        made.SetActive(false);
        copy = _copies.insert(copy, {&original, &made});
    }
    copy->isSpawned = true;

    SceneObject& object = *copy->object;
    object.SetParent(parent ? parent : &Owner(), KeepPlacement::Local);
    object.MoveToLastSibling();
    // Undoes whatever its last use did to the placement.
    object.SetLocalPosition(original.LocalPosition());
    object.SetLocalRotation(original.LocalRotation());
    object.SetLocalScale(original.LocalScale());
    return object;
}

bool Pool::IsSpawned(const SceneObject& object) const
{
    return std::ranges::any_of(
        _copies, [&](const Copy& copy) { return copy.object == &object && copy.isSpawned; });
}

void Pool::Despawn(SceneObject& object, SceneObject* parent)
{
    // An object this pool does not hold matches no record, but is still switched off and moved.
    for (Copy& copy : _copies)
        if (copy.object == &object)
            copy.isSpawned = false;
    object.SetActive(false);
    if (parent)
        object.SetParent(parent, KeepPlacement::Local);
}

} // namespace Engine
