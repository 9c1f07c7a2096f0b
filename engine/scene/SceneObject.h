#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Scene;

/// Takes charge of an object's local position, as an anchored rectangle does.
class PlacementDriver {
public:
    /// The position is about to be read: bring it up to date with SceneObject::DrivePosition.
    virtual void Settle() = 0;
    /// Code wrote the position, or reparented the object keeping its place in the world.
    virtual void OnPositionWritten(Vec3 localPosition) = 0;

protected:
    ~PlacementDriver() = default;
};

enum class KeepPlacement { World, Local };
enum class Inactive { Skip, Include };

/// A named node of a scene with a placement, children and components. A tree that belongs to no
/// scene is a template: it is never active, and exists to be copied with Instantiate.
/// docs/architecture.md describes the life cycle and how content writes objects.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object under `parent`, or at the root of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    static std::unique_ptr<SceneObject> CreateTemplate(std::string name);
    ~SceneObject() override;

    /// Disables the object and all below it now. It keeps its place among its siblings, and
    /// handles reach it, until the end of the frame.
    void Destroy();
    /// As Destroy, but it leaves its parent and its handles are null at once.
    void DestroyNow();
    /// Lets the tree that holds this object outlive scene loads.
    void KeepAcrossScenes();
    /// Null for a template.
    Scene* OwnerScene() const { return _scene; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    Layer OnLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Switched on, as are all its ancestors, in a loaded scene.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or a root of its scene.
    void SetParent(SceneObject* parent, KeepPlacement keep = KeepPlacement::World);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject* Child(int index) const { return _children.at(index).get(); }
    /// A snapshot, so the loop's body may reparent or destroy.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling();
    /// Follows child names joined by "/".
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name below this one, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    Vec3 LocalPosition() const;
    const Quat& LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up)
    {
        SetRotation(LookRotation(point - Position(), up));
    }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& WorldMatrix() const;
    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    /// Changes whenever the world matrix may have, so that a system can skip what stood still.
    std::uint32_t PlacementVersion() const;

    void SetDriver(PlacementDriver* driver)
    {
        _driver = driver;
        ++s_driversLayout;
    }
    PlacementDriver* Driver() const { return _driver; }
    /// For the driver: sets the local position without reporting it back.
    void DrivePosition(Vec3 localPosition);

    /// On an active object, the component is created and enabled before this returns.
    Component* Add(std::unique_ptr<Component> component);
    template <class T>
    T* Add()
    {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// On this object and below it, depth first. Skipping looks at the children's own switches.
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        const std::vector<T*> found = GetAllInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    void OnFieldsWritten() override { MarkMoved(); }

private:
    friend class LifeCycle;
    friend class Scene;
    friend class TreeCopier;

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<T*>& found) const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const
    {
        Collect(found);
        for (const auto& child : _children)
            if (!child->_isDying && (child->_isActiveSelf || inactive == Inactive::Include))
                child->CollectBelow(found, inactive);
    }

    Siblings* SiblingList() const;
    std::unique_ptr<SceneObject> Detach();
    static SceneObject* Attach(std::unique_ptr<SceneObject> object, SceneObject* parent,
                               Scene* scene);
    void SetScene(Scene* scene);
    void MarkMoved();
    const SceneObject* DrivenAbove() const;
    void ReportChildrenChanged();
    void ReportParentChanged();

    std::string _name;
    std::string _tag;
    Layer _layer;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDying = false;

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Siblings _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    PlacementDriver* _driver = nullptr;
    mutable Mat4 _worldMatrix;
    // Composed with the matrix, in the same order as the parents' rotations always were.
    mutable Quat _worldRotation;
    mutable bool _hasMoved = true;
    mutable std::uint32_t _placementVersion = 0;
    // The nearest object at or above this one with a driver, as it stood when drivers and
    // parents last changed anywhere: reading a placement need not climb the whole tree.
    mutable const SceneObject* _drivenAbove = nullptr;
    mutable std::uint32_t _drivenAboveLayout = 0;
    static inline std::uint32_t s_driversLayout = 1;
};

/// Copies a template or a live object, named with "(Clone)" appended, under `parent` or into the
/// active scene. It keeps the original's local placement unless given a place in the world.
/// References inside the original point into the copy, and the callbacks have run on return.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, Vec3 position, const Quat& rotation,
                         SceneObject* parent = nullptr);

/// Copies the object of a component, and gives the copy's component.
template <class T, class... Placement>
    requires(std::is_base_of_v<Component, T>)
T* Instantiate(const T* original, Placement&&... placement)
{
    return Instantiate(&original->Owner(), placement...)->template Get<T>();
}

template <class T, class... Placement>
T* Instantiate(const Handle<T>& original, Placement&&... placement)
{
    return Instantiate(&*original, placement...);
}

} // namespace Engine
