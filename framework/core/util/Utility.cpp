/*
 * Collects helpers for weighted picks, pooled spawning, bounds, materials and copying. Spawning
 * creates the named pool if needed, while despawning only looks for it. The despawn variants all
 * end in DespawnToParent, which chooses between returning an object to its pool and merely
 * disabling it. Copies are made in two ways: CopyValue and CopyComponent go through the type
 * information, and Clone goes through the save format.
 */
#include "framework/core/util/Utility.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/services/save/FileManager.h"

#include <numeric>

namespace OrbPackage::Utility {

using Engine::Pool;
using Engine::Vec3;

// Walks down from the total, taking off one weight at a time until the draw lies above what is
// left. With weights {1, 2, 1} and a draw of 2, the rest is 3, then 1, so index 1 is returned.
// Index 0 takes whatever remains, including an empty list.
int GetRandSelect(std::span<const float> weights)
{
    float before = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float draw = FloatExtension::PickRand(before);
    for (int i = static_cast<int>(weights.size()) - 1; i > 0; --i) {
        before -= weights[i];
        // Strictly greater, so an entry of weight 0 after the first is never chosen, even when the
        // draw equals the total.
        if (draw > before)
            return i;
    }
    return 0;
}

// Takes the weights off the draw from the front until it falls below zero. With {1, 2, 1}, a draw
// of 2 becomes 1, then -1, which selects index 1. A weight of 0 cannot cause the crossing, so it
// is never selected that way.
int GetRandSelect(std::span<const int> weights)
{
    int draw = IntExtension::PickRand(std::accumulate(weights.begin(), weights.end(), 0));
    for (int i = 0; i < std::ssize(weights); ++i) {
        draw -= weights[i];
        if (draw < 0)
            return i;
    }
    return 0;
}

bool GetRandRatio(float ratio)
{
    return FloatExtension::ToCoinFlipping(ratio);
}

Vec3 RandomPos(const Engine::BoxCollider* box)
{
    const SceneObject& owner = box->Owner();
    const Vec3 scale = owner.WorldScale();
    // Half the scaled size, because the spread reaches to both sides: a size of 2 at scale 3 gives
    // offsets from -3 to 3.
    const Vec3 offset = Vector3Extension::PickRandomSpread(box->Size() * scale / 2.0f);
    return owner.Position() + box->Center() * scale + owner.Rotation() * offset;
}

int GetDayDifferent(Engine::DateTime from, Engine::DateTime to)
{
    return to.DaysSince(from);
}

// Takes dates as day counts, with the time of day in the fraction.
int GetDayDifferent(double from, double to)
{
    return GetDayDifferent(Engine::DateTime::FromOADate(from), Engine::DateTime::FromOADate(to));
}

// Projects the value onto the line from a to b. From (0, 0, 0) to (10, 0, 0), the value (5, 3, 0)
// gives 50 / 100 = 0.5. The result is not clamped, so points beyond the ends fall outside 0 to 1.
// When a equals b it is 0.
float InverseLerp(Vec3 a, Vec3 b, Vec3 value)
{
    const float squaredLength = glm::dot(b - a, b - a);
    return squaredLength > 0 ? glm::dot(value - a, b - a) / squaredLength : 0;
}

// A null original gives null and creates no pool.
SceneObject* Spawn(std::string_view poolName, const SceneObject* original, SceneObject* parent)
{
    return original ? Pool::FindOrCreate(poolName).Spawn(*original, parent) : nullptr;
}

SceneObject* Spawn(std::string_view poolName, const SceneObject* original,
                   std::string_view parentTag)
{
    return Spawn(poolName, original, Engine::FindObjectTagged(parentTag));
}

SceneObject* Spawn(std::string_view poolName, const SceneObject* original, Vec3 position,
                   const Engine::Quat& rotation, SceneObject* parent)
{
    if (!original)
        return nullptr;
    return Pool::FindOrCreate(poolName).Spawn(*original, position, rotation, parent);
}

void Despawn(std::string_view poolName, SceneObject* object, bool disableNoSpawnedObj)
{
    DespawnToParent(poolName, object, nullptr, disableNoSpawnedObj);
}

// Uses the pool's own object as the parent. If there is no such pool the parent is null, and the
// object can only be disabled where it is.
void DespawnToPool(std::string_view poolName, SceneObject* object, bool disableNoSpawnedObj)
{
    const Pool* pool = Pool::Find(poolName);
    DespawnToParent(poolName, object, pool ? &pool->Owner() : nullptr, disableNoSpawnedObj);
}

void DespawnToParent(std::string_view poolName, SceneObject* object, SceneObject* parent,
                     bool disableNoSpawnedObj)
{
    if (!object)
        return;
    if (Pool* pool = Pool::Find(poolName)) {
        // An object that this pool has not spawned is left as it is, whatever the flag says; the
        // flag counts only when the pool does not exist.
        if (pool->IsSpawned(*object))
            pool->Despawn(*object, parent);
    } else if (disableNoSpawnedObj) {
        object->SetActive(false);
        // A null parent leaves the object under its present one.
        if (parent)
            object->SetParent(parent);
    }
}

Engine::Bounds UnionRendererBounds(const SceneObject* trans)
{
    // Starts at the object's own position, so that point counts towards the bounds even if all
    // renderers lie to one side.
    Engine::Bounds bounds{.center = trans->Position()};
    for (const Engine::Renderer* renderer : trans->GetAllInChildren<Engine::Renderer>())
        bounds.Enclose(renderer->WorldBounds());
    // Makes the centre an offset from the object, still along the world axes.
    bounds.center -= trans->Position();
    return bounds;
}

Engine::AnchoredRect* FindTopCanvas(const Engine::AnchoredRect* rect)
{
    // The search begins at the parent, so a canvas on the rectangle's own object is passed over.
    const SceneObject* parent = rect->Owner().Parent();
    const Engine::Canvas* canvas = parent ? parent->GetInParents<Engine::Canvas>() : nullptr;
    return canvas ? Engine::AnchoredRect::Of(canvas->Owner()) : nullptr;
}

void ReAssignShader(const SceneObject* object)
{
    for (auto* renderer : object->GetAllInChildren<Engine::Renderer>(Engine::Inactive::Include))
        renderer->OwnMaterials();
}

// Zero or a negative time finishes without waiting.
Engine::Sequence WaitForRealSeconds(float seconds)
{
    if (seconds > 0)
        co_await Engine::RealSeconds(seconds);
}

// Copies only the fields listed in `type`, so both objects may be of types derived from it, and
// fields listed elsewhere keep their values.
void CopyValue(const Engine::TypeInfo& type, const Engine::Object& source,
               Engine::Object& destination)
{
    // The cast is needed to make a reference; the source is only read from.
    const auto from = Engine::ValueRef::Of(const_cast<Engine::Object&>(source));
    const auto to = Engine::ValueRef::Of(destination);
    ENGINE_ASSERT(from && to && from.type->IsA(type) && to.type->IsA(type));
    for (const Engine::FieldInfo& field : type.fields)
        Engine::CopyValue(from.Field(field.name), to.Field(field.name));
    // Comes after the loop, so the destination is told once, with all fields in place.
    destination.OnFieldsWritten();
}

// Creates the component from the original's runtime type, which must therefore be registered and
// creatable. The values are copied before Add, so the component already has them when it joins the
// destination.
Engine::Component* CopyComponent(const Engine::Component* original, SceneObject* destination)
{
    const Engine::TypeInfo* type = Engine::Types::Of(*original);
    ENGINE_ASSERT(type && type->create);
    std::unique_ptr<Engine::Component> copy(static_cast<Engine::Component*>(type->create()));
    Engine::CopyValue(Engine::ValueRef::Of(const_cast<Engine::Component&>(*original)),
                      Engine::ValueRef::Of(*copy));
    return destination->Add(std::move(copy));
}

// Writes the source to bytes and reads a new object back, so the copy holds only what that format
// carries.
std::shared_ptr<Serializable> Clone(const Serializable* source)
{
    if (!source)
        return nullptr;
    return FileManager::ByteArrayToObject<Serializable>(FileManager::ToByteArray(*source));
}

// Keys already present keep their values: {a: 5} with keys a and b becomes {a: 5, b: 0}.
void DictionaryInit(std::map<std::string, int>& map, std::span<const std::string> keys)
{
    for (const std::string& key : keys)
        map.try_emplace(key, 0);
}

// Appends in order and skips what the list already holds, so an item repeated in `items` is added
// once.
void ListInit(std::vector<std::string>& list, std::span<const std::string> items)
{
    for (const std::string& item : items)
        if (std::ranges::find(list, item) == list.end())
            list.push_back(item);
}

} // namespace OrbPackage::Utility

namespace OrbPackage {

void PlatformSelectObject::Describe(Engine::TypeBuilder<PlatformSelectObject>& type)
{
    type.Field("androidImg", &PlatformSelectObject::androidImg);
    type.Field("iOSImg", &PlatformSelectObject::iOSImg);
}

// Each picture is checked separately, so one can be set without the other.
void PlatformSelectObject::OnEnabled()
{
    if (androidImg)
        androidImg->SetActive(true);
    if (iOSImg)
        iOSImg->SetActive(false);
}

} // namespace OrbPackage
