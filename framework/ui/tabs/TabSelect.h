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

} // namespace OrbPackage
