#pragma once

#include "framework/ui/tabs/Tab.h"

namespace OrbPackage {

/// Moves a marker to the selected slot's local position, and hides it while none is selected.
template <class Slot>
class TabMarkerValue : public TabList<Slot> {
public:
    static void Describe(Engine::TypeBuilder<TabMarkerValue>& type) { DescribeFields(type); }

    Engine::Handle<Engine::SceneObject> target;
    Engine::Vec3 offset;

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        TabList<Slot>::DescribeFields(type);
        type.Field("target", &TabMarkerValue::target);
        type.Field("offset", &TabMarkerValue::offset);
    }

private:
    void ActivateTab(int num) override;
    void DeactivateTab(int) override {}
    void OutOfRange() override;
};

using TabPositionValue = TabMarkerValue<Engine::Handle<Engine::SceneObject>>;
using TabPosVectorValue = TabMarkerValue<Engine::Vec3>;

class TabPosition final : public TabOf<TabPositionValue> {};

class TabPosVector final : public TabOf<TabPosVectorValue> {
public:
    static void Describe(Engine::TypeBuilder<TabPosVector>& type);

    /// Takes the slots from where the helper objects stand.
    void SetPostionFromHelper();

private:
    std::vector<Engine::Handle<Engine::SceneObject>> _targetHelper;
};

} // namespace OrbPackage
