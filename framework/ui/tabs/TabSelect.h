#pragma once

#include "framework/ui/tabs/Tab.h"

namespace OrbPackage {

/// Shows only the selected object. Content writes the list: `[$Locked, null, $Owned]`.
class TabSelectValue : public TabValue {
public:
    static void Describe(Engine::TypeBuilder<TabSelectValue>& type);

    int GetLength() const override { return static_cast<int>(objList.size()); }
    std::any GetTabList() const override { return objList; }

    std::vector<Engine::Handle<Engine::SceneObject>> objList;

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        TabValue::DescribeFields(type);
        type.Shorthand("objList");
        type.Field("objList", &TabSelectValue::objList);
    }

private:
    void ActivateTab(int num) override;
    void DeactivateTab(int num) override;
};

/// Opens the selected screen and closes the others. Content writes the list of their names.
class TabMenuValue : public TabValue {
public:
    static void Describe(Engine::TypeBuilder<TabMenuValue>& type);

    int GetLength() const override { return static_cast<int>(menuList.size()); }
    std::any GetTabList() const override { return menuList; }

    std::vector<std::string> menuList;

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        TabValue::DescribeFields(type);
        type.Shorthand("menuList");
        type.Field("menuList", &TabMenuValue::menuList).Names("screen");
    }

private:
    void ActivateTab(int num) override;
    void DeactivateTab(int num) override;
};

class TabSelect final : public TabOf<TabSelectValue> {};
class TabMenu final : public TabOf<TabMenuValue> {};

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

/// Pages to leaf through, with a marker that shows which one is open. It starts at the first.
class UIHelp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIHelp>& type);

    void OnButtonNext() { Turn(1); }
    void OnButtonPrev() { Turn(-1); }
    void UpdateUI();

    TabSelectValue pageTab;
    TabPosVectorValue indicatorTab;
    /// The first page follows the last.
    bool circularMode = false;
    int currentPage = 0;

protected:
    void OnEnabled() override;

private:
    void Turn(int pages);
};

} // namespace OrbPackage
