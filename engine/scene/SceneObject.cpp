/*
 * Maintains the tree of scene objects. An object in the tree is owned by its parent's child list
 * or, as a root, by its scene's list, and Detach and Attach pass that ownership on. Neither of
 * them brings activity up to date, so changes that can affect it, such as a new parent or a
 * flipped switch, end in LifeCycle::Refresh. Destruction is handed to LifeCycle as well.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Assert.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

namespace Engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    type.Field("position", &SceneObject::_localPosition);
    type.Field("rotation", &SceneObject::_localRotation);
    type.Field("scale", &SceneObject::_localScale);
    type.Field("tag", &SceneObject::_tag);
    type.Field("layer", &SceneObject::_layer);
    type.State("name", &SceneObject::_name);
    type.State("active", &SceneObject::_isActiveSelf);
    type.Setter("active", &SceneObject::SetActive);
    type.Method("SetActive", &SceneObject::SetActive);
    type.Method("Destroy", &SceneObject::Destroy);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent)
{
    // Under a template the scene is null, so the new object stays inactive and Refresh runs none
    // of its callbacks.
    SceneObject* object =
        Attach(CreateTemplate(std::move(name)), parent, parent ? parent->_scene : &Scene::Active());
    LifeCycle::Refresh(*object);
    return object;
}

std::unique_ptr<SceneObject> SceneObject::CreateTemplate(std::string name)
{
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy()
{
    ENGINE_ASSERT(_scene && "a template belongs to its content file");
    LifeCycle::Destroy(*this);
}

// Runs the last callbacks at once, but the memory stays until LifeCycle::RunDestruction.
void SceneObject::DestroyNow()
{
    Destroy();
    LifeCycle::Remove(*this);
}

// Climbs to the root, so the whole tree moves. No Refresh is needed: a root's activity depends on
// having a scene, not on which one. A dying root stays where it is.
void SceneObject::KeepAcrossScenes()
{
    if (_parent)
        _parent->KeepAcrossScenes();
    else if (_scene != &Scene::Persistent() && !_isDying)
        Attach(Detach(), nullptr, &Scene::Persistent());
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active)
{
    // The exchange gives the former value, so setting the same state again runs no callbacks.
    if (std::exchange(_isActiveSelf, active) == active)
        return;
    if (_parent)
        _parent->ReportChildrenChanged();
    LifeCycle::Refresh(*this);
}

void SceneObject::SetParent(SceneObject* parent, KeepPlacement keep)
{
    // Rejects the object itself and its descendants as parents, which would close the tree into a
    // loop.
    ENGINE_ASSERT(!parent || !parent->IsInside(*this));
    // A removed object is in no list any more, and Detach would fail to find it.
    if (parent == _parent || !Id().IsAlive())
        return;

    // Read before Detach clears the parent, on which the world placement depends.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Without a new parent the object becomes a root of the scene it is in.
    Attach(Detach(), parent, parent ? parent->_scene : _scene);
    ReportParentChanged();
    if (keep == KeepPlacement::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 3 gives a local scale of 2. An axis on which
        // the parent's scale is 0 keeps its local value, as there is nothing to divide by.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0)
                _localScale[axis] = scale[axis] / parentScale[axis];
        SetRotation(rotation);
        SetPosition(position);
    }
    // The new parent may differ in activity from the old one.
    LifeCycle::Refresh(*this);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

// Returns a copy of the list, so a caller may detach children while walking it.
std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    const Siblings* siblings = SiblingList();
    if (!siblings)
        return 0;
    return static_cast<int>(std::ranges::find(*siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings->begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    Siblings* siblings = SiblingList();
    if (!siblings)
        return;
    const auto from = siblings->begin() + SiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    const auto to = siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to)
        return;
    // Shifts the objects in between by one and keeps their order. In A B C D, moving B to index 3
    // gives A C D B; moving D to index 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (_parent)
        _parent->ReportChildrenChanged();
}

void SceneObject::MoveToLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Each part of the path must name a direct child of the one before. The first living child with a
// matching name decides: if the rest is not below it, a second child of that name is not tried.
SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const auto [name, rest] = Text::SplitOnce(path, "/");
    for (const auto& child : _children)
        if (child->_name == name && !child->_isDying)
            return rest.empty() ? child.get() : child->FindChild(rest);
    return nullptr;
}

// Searches depth first, so a match deep under the first child wins over the second child itself.
// Dying children are skipped with all that is below them.
SceneObject* SceneObject::FindDescendant(std::string_view name) const
{
    for (const auto& child : _children) {
        if (child->_isDying)
            continue;
        if (child->_name == name)
            return child.get();
        if (SceneObject* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Component* SceneObject::Add(std::unique_ptr<Component> component)
{
    ENGINE_ASSERT(component && !component->_owner);
    component->_owner = this;
    Component* added = _components.emplace_back(std::move(component)).get();
    // On an active object this runs OnCreated, and OnEnabled if the component is enabled, before
    // Add returns.
    LifeCycle::Refresh(*added);
    return added;
}

SceneObject::Siblings* SceneObject::SiblingList() const
{
    if (!Id().IsAlive())
        return nullptr;
    // A template without a parent is in no list, so it gets null too.
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

// Takes the object out of its list and gives ownership to the caller. The scene pointer is left as
// it was, which lets SetScene skip the subtree when the object is attached within the same scene.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    ENGINE_ASSERT(_parent || _scene);
    Siblings& siblings = _parent ? _parent->_children : _scene->_roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    ENGINE_ASSERT(place != siblings.end());
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    ++s_driversLayout;
    // Reported after the erase, so the parent's components find the child already gone.
    if (SceneObject* parent = std::exchange(_parent, nullptr))
        parent->ReportChildrenChanged();
    return self;
}

SceneObject* SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent,
                                 Scene* scene)
{
    // The object must have been detached, and needs a parent or a scene to own it.
    ENGINE_ASSERT(object && !object->_parent && (parent || scene));
    ENGINE_ASSERT(!parent || parent->_scene == scene);
    SceneObject* attached = object.get();
    (parent ? parent->_children : scene->_roots).push_back(std::move(object));
    attached->_parent = parent;
    ++s_driversLayout;
    attached->SetScene(scene);
    attached->MarkMoved();
    if (parent)
        parent->ReportChildrenChanged();
    return attached;
}

void SceneObject::SetScene(Scene* scene)
{
    // Children share their parent's scene, so an unchanged scene needs no walk.
    if (std::exchange(_scene, scene) != scene)
        for (const auto& child : _children)
            child->SetScene(scene);
}

void SceneObject::ReportChildrenChanged()
{
    // Uses an index because a callback may add components, which can reallocate the vector and
    // would break an iterator.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_isCreated)
            _components[i]->OnChildrenChanged();
}

void SceneObject::ReportParentChanged()
{
    // Includes inactive objects, since their components may have been created earlier; those never
    // created are not told.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include))
        if (component->_isCreated)
            component->OnParentChanged();
}

void Component::Describe(TypeBuilder<Component>& type)
{
    type.State("enabled", &Component::_isEnabled);
    type.Setter("enabled", &Component::SetEnabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled)
{
    // Before creation only the flag is stored; LifeCycle::Refresh reads it once the object becomes
    // active.
    if (std::exchange(_isEnabled, enabled) != enabled && _isCreated)
        LifeCycle::Refresh(*this);
}

void Component::Destroy()
{
    LifeCycle::Destroy(*this);
}

} // namespace Engine
