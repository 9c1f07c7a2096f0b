/*
 * Puts a marker object at the slot a tab list selects, whether slots are scene objects or plain
 * vectors; the PositionOf overloads let one template serve both.
 */
#include "framework/ui/tabs/TabPosition.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {
namespace {

Engine::Vec3 PositionOf(Engine::Vec3 slot)
{
    return slot;
}

Engine::Vec3 PositionOf(const Engine::Handle<Engine::SceneObject>& slot)
{
    return slot->LocalPosition();
}

} // namespace

template <class Slot>
void TabMarkerValue<Slot>::ActivateTab(int num)
{
    target->SetActive(true);
    // A slot object is read at each activation, so it counts where it stands then: (10, 0, 0) with
    // offset (0, 5, 0) gives (10, 5, 0).
    target->SetLocalPosition(PositionOf(this->targetList[num]) + offset);
}

template <class Slot>
void TabMarkerValue<Slot>::OutOfRange()
{
    if (target)
        target->SetActive(false);
}

template class TabMarkerValue<Engine::Handle<Engine::SceneObject>>;
template class TabMarkerValue<Engine::Vec3>;

void TabPosVector::Describe(Engine::TypeBuilder<TabPosVector>& type)
{
    type.Base<TabOf>();
    type.Field("targetHelper", &TabPosVector::_targetHelper);
    type.Method("SetPostionFromHelper", &TabPosVector::SetPostionFromHelper);
}

void TabPosVector::SetPostionFromHelper()
{
    targetList.clear();
    for (const auto& helper : _targetHelper)
        targetList.push_back(PositionOf(helper));
}

} // namespace OrbPackage
