/*
 * Carries components through their callbacks whenever activity, the enabled switch or a dying flag
 * changes. Refresh compares what should be running with what is, and calls only for the
 * difference; a component that starts to run is put on the tick lists that RunTick walks.
 * Destruction has two stages: Destroy disables and queues, then Remove runs the last callbacks,
 * releases handles and moves ownership to the graveyard. RunDestruction works through both queues
 * and empties the graveyard last.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/base/Assert.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

// Indexed by the position of the tick's single bit, so a tick of value 4 uses list 2.
std::array<std::vector<Handle<Component>>, 4> tickLists;
std::vector<Handle<SceneObject>> dyingObjects;
std::vector<Handle<Component>> dyingComponents;
std::vector<std::unique_ptr<Object>> graveyard;

std::vector<Handle<Component>>& ListOf(unsigned tick)
{
    ENGINE_ASSERT(std::has_single_bit(tick) &&
                  static_cast<std::size_t>(std::countr_zero(tick)) < tickLists.size());
    return tickLists[std::countr_zero(tick)];
}

void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree)
{
    tree.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectTree(*object.Child(i), tree);
}

// A snapshot with parents before children, so callbacks that change the tree do not disturb a walk
// over it.
std::vector<SceneObject*> TreeOf(SceneObject& object)
{
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    return tree;
}

} // namespace

// All activity flags are settled before the first callback runs, and deactivation comes before
// activation.
void LifeCycle::Refresh(std::span<SceneObject* const> objects)
{
    Changes changes;
    for (SceneObject* object : objects)
        UpdateActivity(*object, changes);

    for (Component* component : changes.deactivated)
        component->StopAllSequences();
    for (Component* component : changes.deactivated) {
        Refresh(*component);
        // Asked again because OnDisabled may have switched the object back on.
        if (component->_isCreated && !component->Owner().IsActive())
            component->OnDeactivated();
    }
    // Creation is a pass of its own, so OnEnabled can rely on the other components activated with
    // it having had their OnCreated.
    for (Component* component : changes.activated)
        Create(*component);
    for (Component* component : changes.activated)
        Refresh(*component);
}

void LifeCycle::Refresh(SceneObject& object)
{
    Refresh(std::array{&object});
}

void LifeCycle::UpdateActivity(SceneObject& object, Changes& changes)
{
    // A root counts as having an active parent only while it is in a scene, which keeps templates
    // inactive.
    const bool isParentActive =
        object._parent ? object._parent->_isActive : object._scene != nullptr;
    const bool isActive = isParentActive && object._isActiveSelf && !object._isDying;
    // Children depend only on this result and their own flags, so an unchanged result ends the
    // walk here.
    if (isActive == object._isActive)
        return;
    object._isActive = isActive;
    for (const auto& component : object._components)
        (isActive ? changes.activated : changes.deactivated).push_back(component.get());
    for (const auto& child : object._children)
        UpdateActivity(*child, changes);
}

void LifeCycle::Create(Component& component)
{
    if (component._isCreated || component._isDying || !component.Owner().IsActive())
        return;
    // Set before the callback, so a Refresh from inside OnCreated does not create the component
    // twice.
    component._isCreated = true;
    component.OnCreated();
}

void LifeCycle::Refresh(Component& component)
{
    Create(component);
    // Worked out after Create, since OnCreated may disable or destroy the component.
    const bool shouldRun =
        component._isEnabled && !component._isDying && component.Owner().IsActive();
    if (shouldRun == component._isRunning)
        return;
    component._isRunning = shouldRun;
    if (shouldRun) {
        Enlist(component);
        component.OnEnabled();
    } else {
        component.OnDisabled();
    }
}

void LifeCycle::Enlist(Component& component)
{
    // Adds only what is not listed yet: wanted bits 1011 with listed bits 0010 leave 1001. Without
    // this, disabling and enabling between two walks would list a component twice and call it
    // twice.
    const unsigned missing = component._wantedTicks & ~component._listedTicks;
    for (unsigned tick = Component::Start; tick <= Component::LateFrame; tick *= 2)
        if (missing & tick)
            ListOf(tick).push_back(&component);
    component._listedTicks |= missing;
}

void LifeCycle::Destroy(SceneObject& object)
{
    if (object._isDying)
        return;
    const std::vector<SceneObject*> tree = TreeOf(object);
    // The whole tree is marked before Refresh, so no callback meets a half-destroyed tree.
    for (SceneObject* member : tree) {
        member->_isDying = true;
        dyingObjects.push_back(member);
    }
    // Runs OnDisabled and OnDeactivated before any member is marked as destroyed.
    Refresh(object);
    for (SceneObject* member : tree) {
        member->MarkDestroyed();
        for (const auto& component : member->_components)
            component->MarkDestroyed();
    }
    if (object._parent)
        object._parent->ReportChildrenChanged();
}

void LifeCycle::Destroy(Component& component)
{
    if (component._isDying)
        return;
    component._isDying = true;
    dyingComponents.push_back(&component);
    Refresh(component);
    // Follows OnDisabled, so sequences started in that callback are stopped too.
    component.StopAllSequences();
    component.MarkDestroyed();
}

void LifeCycle::Finish(Component& component)
{
    component._isDying = true;
    Refresh(component);
    // Clearing the flag limits OnDestroyed to one call, and a component that was never created
    // gets none.
    if (std::exchange(component._isCreated, false))
        component.OnDestroyed();
    component.MarkDestroyed();
}

void LifeCycle::Remove(SceneObject& object)
{
    // Every component found here is finished before any handle in the tree is released.
    for (SceneObject* member : TreeOf(object))
        for (Component* component : member->GetAll<Component>())
            Finish(*component);
    // An OnDestroyed callback may have removed this object already; going on would detach it
    // twice.
    if (!object.Id().IsAlive())
        return;

    // Collected afresh, because the callbacks may have changed the tree.
    for (SceneObject* member : TreeOf(object)) {
        member->_isDying = true;
        member->SetDriver(nullptr);
        member->ReleaseHandles();
        for (const auto& component : member->_components)
            component->ReleaseHandles();
    }
    FreeAtEndOfFrame(object.Detach());
}

void LifeCycle::Remove(Component& component)
{
    Finish(component);
    if (!component.Id().IsAlive())
        return;
    component.ReleaseHandles();
    auto& siblings = component.Owner()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    ENGINE_ASSERT(place != siblings.end());
    FreeAtEndOfFrame(std::move(*place));
    siblings.erase(place);
}

void LifeCycle::FreeAtEndOfFrame(std::unique_ptr<Object> object)
{
    graveyard.push_back(std::move(object));
}

void LifeCycle::ReportFocus(bool hasFocus)
{
    for (Component* component : FindComponents<Component>())
        if (component->IsRunning())
            component->OnFocusChanged(hasFocus);
}

// Calls the listed components and closes up the list in the same walk: with A, B, C and B stopped,
// A stays at 0, C moves to 1 and the size becomes 2. The index loop is needed because callbacks
// may append to the list, and those newcomers are visited too.
void LifeCycle::RunTick(Component::Tick tick, void (Component::*callback)())
{
    auto& list = ListOf(tick);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component)
            continue;
        if (tick == Component::Start && component->_isRunning) {
            // Cleared before the call, so a component starts once and then drops off this list.
            // While the bit is set, the other ticks pass the component over but keep it listed.
            component->_wantedTicks &= ~Component::Start;
            component->OnStarted();
        } else if (component->_isRunning && !(component->_wantedTicks & Component::Start)) {
            (component->*callback)();
        }
        // Reads the state after the callback, which may have stopped the component. Clearing the
        // listed bit lets Enlist add it again later.
        if (component->_isRunning && (component->_wantedTicks & tick))
            list[kept++] = list[i];
        else
            component->_listedTicks &= ~tick;
    }
    list.resize(kept);
}

void LifeCycle::RunStarts()
{
    RunTick(Component::Start, &Component::OnStarted);
}

void LifeCycle::RunFixedStep()
{
    RunTick(Component::FixedStep, &Component::OnFixedStep);
}

void LifeCycle::RunFrame()
{
    RunTick(Component::Frame, &Component::OnFrame);
}

void LifeCycle::RunLateFrame()
{
    RunTick(Component::LateFrame, &Component::OnLateFrame);
}

void LifeCycle::RunDestruction()
{
    // Removal callbacks may destroy more, so this repeats until both queues are empty. Each queue
    // is swapped out first, so additions do not touch the vector being walked.
    while (!dyingObjects.empty() || !dyingComponents.empty()) {
        for (Component* component : std::exchange(dyingComponents, {}))
            if (component)
                Remove(*component);
        for (SceneObject* object : std::exchange(dyingObjects, {}))
            if (object)
                Remove(*object);
    }
    // A stopped sequence's locals may still refer to what is about to be freed.
    Sequences::FreeEnded();
    // Swapped out before clearing, so a destructor that hands over another object does not alter
    // the vector being cleared.
    std::exchange(graveyard, {}).clear();
}

} // namespace Engine
