/*
 * Copies a tree of objects and components in two passes. CopyStructure builds the new tree and
 * records each original with its copy in _pairs; CopyFields then copies the values, when every
 * copy that a reference may need exists. Instantiate places the result if asked to, and calls
 * LifeCycle::Refresh last.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Engine {
namespace {

std::unique_ptr<Component> MakeAnother(const Component& original)
{
    const TypeInfo* type = Types::Of(original);
    if (!type)
        throw std::logic_error(std::string("cannot copy the unregistered class ") +
                               typeid(original).name());
    return std::unique_ptr<Component>(static_cast<Component*>(type->create()));
}

} // namespace

void TreeCopier::CopyInto(const SceneObject& original, SceneObject& copy)
{
    TreeCopier copier;
    copier.CopyStructure(original, copy);
    copier.CopyFields();
}

SceneObject& TreeCopier::CopyIntoScene(const SceneObject& original, SceneObject* parent)
{
    // A template is not active, so Add does not create and enable components before their fields
    // are copied.
    auto copy = SceneObject::CreateTemplate(original.Name() + "(Clone)");
    CopyInto(original, *copy);
    return *SceneObject::Attach(std::move(copy), parent,
                                parent ? parent->_scene : &Scene::Active());
}

void TreeCopier::CopyStructure(const SceneObject& original, SceneObject& copy)
{
    _pairs.emplace_back(const_cast<SceneObject*>(&original), &copy);
    copy._isActiveSelf = original._isActiveSelf;
    for (const auto& component : original._components) {
        // Destroyed parts are left out of a living original. One that is itself dying is copied
        // with them.
        if (component->IsDestroyed() && !original._isDying)
            continue;
        Component* another = copy.Add(MakeAnother(*component));
        another->SetEnabled(component->IsEnabled());
        _pairs.emplace_back(component.get(), another);
    }
    for (const auto& child : original._children)
        if (!child->_isDying || original._isDying)
            CopyStructure(*child, *SceneObject::Attach(SceneObject::CreateTemplate(child->_name),
                                                       &copy, nullptr));
}

void TreeCopier::CopyFields()
{
    // A sorted duplicate serves the search, while _pairs keeps its order of parents before
    // children.
    auto sorted = _pairs;
    std::ranges::sort(sorted);
    const std::function<Object*(Object*)> redirect = [&sorted](Object* target) {
        const auto found =
            std::ranges::lower_bound(sorted, std::pair<Object*, Object*>(target, nullptr));
        // With A and B copied to A2 and B2, a field that holds B gets B2, while one that holds an
        // outside object C, or null, keeps it.
        return found != sorted.end() && found->first == target ? found->second : target;
    };
    for (const auto& [original, copy] : _pairs)
        CopyValue(ValueRef::Of(*original), ValueRef::Of(*copy), redirect);
    // A loop of its own, so that each OnFieldsWritten finds the fields of the whole tree copied.
    for (const auto& [original, copy] : _pairs)
        copy->OnFieldsWritten();
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent)
{
    ENGINE_ASSERT(original);
    SceneObject& copy = TreeCopier::CopyIntoScene(*original, parent);
    LifeCycle::Refresh(copy);
    return &copy;
}

SceneObject* Instantiate(const SceneObject* original, Vec3 position, const Quat& rotation,
                         SceneObject* parent)
{
    ENGINE_ASSERT(original);
    SceneObject& copy = TreeCopier::CopyIntoScene(*original, parent);
    // Both are world values, so they need the parent to be attached already. Setting them before
    // Refresh lets the callbacks see the final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    LifeCycle::Refresh(copy);
    return &copy;
}

} // namespace Engine
