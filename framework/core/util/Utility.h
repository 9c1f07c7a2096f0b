#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "framework/core/Serializable.h"

#include <map>
#include <span>

/// Small operations that every layer uses. Random picks draw from Engine::Random::Shared().

namespace Engine {
class AnchoredRect;
class BoxCollider;
class TypeInfo;
} // namespace Engine

namespace OrbPackage::Utility {

using Engine::SceneObject;

/// An index, each as likely as its weight; 0 when there is no weight at all.
int GetRandSelect(std::span<const float> weights);
int GetRandSelect(std::span<const int> weights);
/// True with that probability.
bool GetRandRatio(float ratio);
/// A point inside the box, in the world.
Engine::Vec3 RandomPos(const Engine::BoxCollider* box);

/// Whole calendar days; negative when `to` is on an earlier one.
int GetDayDifferent(Engine::DateTime from, Engine::DateTime to);
/// The same for OLE Automation dates.
int GetDayDifferent(double from, double to);
/// How far along the line from `a` to `b` the point lies. Not clamped; 0 when they are equal.
float InverseLerp(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 value);

/// A copy from the named pool, which is made when missing; null for a null original.
SceneObject* Spawn(std::string_view poolName, const SceneObject* original,
                   SceneObject* parent = nullptr);
SceneObject* Spawn(std::string_view poolName, const SceneObject* original,
                   std::string_view parentTag);
SceneObject* Spawn(std::string_view poolName, const SceneObject* original, Engine::Vec3 position,
                   const Engine::Quat& rotation, SceneObject* parent = nullptr);

/// Returns an object to the pool that spawned it. `disableNoSpawnedObj` deactivates the object
/// when there is no such pool at all.
void Despawn(std::string_view poolName, SceneObject* object, bool disableNoSpawnedObj);
void DespawnToPool(std::string_view poolName, SceneObject* object, bool disableNoSpawnedObj);
void DespawnToParent(std::string_view poolName, SceneObject* object, SceneObject* parent,
                     bool disableNoSpawnedObj);

/// Around the object's position and every active renderer on and below it; the centre is relative
/// to that position.
Engine::Bounds UnionRendererBounds(const SceneObject* trans);
/// The nearest ancestor with a canvas, or null.
Engine::AnchoredRect* FindTopCanvas(const Engine::AnchoredRect* rect);
/// Gives every renderer on and below the object materials of its own.
void ReAssignShader(const SceneObject* object);
/// Unlike Engine::RealSeconds, a wait of no length ends at once.
Engine::Sequence WaitForRealSeconds(float seconds);

/// Copies the registered fields of `type`.
void CopyValue(const Engine::TypeInfo& type, const Engine::Object& source,
               Engine::Object& destination);
Engine::Component* CopyComponent(const Engine::Component* original, SceneObject* destination);
/// A deep copy of all that would be saved, so without listeners; null for null.
std::shared_ptr<Serializable> Clone(const Serializable* source);

template <class T>
T* CopyComponent(const T* original, SceneObject* destination)
{
    return static_cast<T*>(
        CopyComponent(static_cast<const Engine::Component*>(original), destination));
}

template <class T>
std::shared_ptr<T> Clone(const T* source)
{
    static_assert(std::is_base_of_v<Serializable, T>, "The type must be serializable.");
    return std::static_pointer_cast<T>(Clone(static_cast<const Serializable*>(source)));
}

/// Adds each missing key with 0.
void DictionaryInit(std::map<std::string, int>& map, std::span<const std::string> keys);
/// Appends each item that the list does not hold.
void ListInit(std::vector<std::string>& list, std::span<const std::string> items);

/// Throws std::out_of_range for an empty list, as does PickRandom.
template <class T>
const T& OfLast(const std::vector<T>& list)
{
    return list.at(list.size() - 1);
}

template <class T>
const T& PickRandom(const std::vector<T>& list)
{
    return list.at(Engine::Random::Shared().Range(0, static_cast<int>(list.size())));
}

/// Moves the elements into a new list in random order, leaving `list` empty.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& list)
{
    std::vector<T> shuffled = std::exchange(list, {});
    for (int left = static_cast<int>(shuffled.size()); left > 1; --left)
        std::swap(shuffled[left - 1], shuffled[Engine::Random::Shared().Range(0, left)]);
    return shuffled;
}

} // namespace OrbPackage::Utility

/// The game's own traces, which are compiled away. What a person must see goes to Engine::Log.
namespace OrbPackage::Debug {

void Log(const auto&...) {}
void LogFormat(const auto&...) {}
void LogWarning(const auto&...) {}
void LogWarningFormat(const auto&...) {}
void LogError(const auto&...) {}
inline void DrawLine(Engine::Vec3 /*start*/, Engine::Vec3 /*end*/, Engine::Color) {}
inline void DrawRay(Engine::Vec3 /*start*/, Engine::Vec3 /*end*/, Engine::Color) {}

} // namespace OrbPackage::Debug

// Notes on fields for authoring tools. The running game reads none of them.

namespace OrbPackage {

/// Where a tool should look for the component that fills a field.
struct InjectComponentAttribute {
    /// Bits, which may be combined.
    struct Options {
        static constexpr int GameObjectOnly = 1;
        static constexpr int GameObjectAndChildren = 2;
        static constexpr int GameObjectAndParents = 4;
        static constexpr int SearchAll = GameObjectAndChildren | GameObjectAndParents;
        static constexpr int AllowDisabled = 8;
    };
    enum class Order { ChildrenFirst = 1, ParentsFirst = 2 };

    bool SearchChildren() const { return options & Options::GameObjectAndChildren; }
    bool SearchParents() const { return options & Options::GameObjectAndParents; }
    bool SearchAll() const { return SearchChildren() && SearchParents(); }
    bool AllowDisabled() const { return options & Options::AllowDisabled; }

    int options = Options::GameObjectOnly;
    Order SearchOrder = Order::ChildrenFirst;
};

/// The field takes only objects of this type.
struct TypeConstraintAttribute {
    const Engine::TypeInfo* type = nullptr;
};

struct HideInNormalInspector {};

/// Of two pictures made for different phone platforms, shows the one for this build.
class PlatformSelectObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlatformSelectObject>& type);

    Engine::Handle<Engine::SceneObject> androidImg;
    Engine::Handle<Engine::SceneObject> iOSImg;

private:
    void OnEnabled() override;
};

} // namespace OrbPackage
