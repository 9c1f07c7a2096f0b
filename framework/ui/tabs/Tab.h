#pragma once

#include "engine/scene/Component.h"
#include "framework/core/OrbAction.h"

#include <any>

namespace OrbPackage {

/// A row of entries of which one is shown as selected, as a field of a screen. The kinds differ
/// only in what being selected does to an entry. Nothing is shown either way until Select is
/// called.
class TabValue {
public:
    virtual ~TabValue() = default;

    /// A number outside the entries leaves none selected.
    void Select(int num);
    virtual int GetLength() const = 0;
    /// A copy of the kind's own vector of entries.
    virtual std::any GetTabList() const = 0;

    /// As last given to Select.
    int currentTabNum = 0;
    OrbAction<> OutRangeCallback;

protected:
    /// Each kind describes its fields with a template like this, for itself and for its component.
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.State("currentTabNum", &TabValue::currentTabNum);
    }

    virtual void ActivateTab(int num) = 0;
    virtual void DeactivateTab(int num) = 0;
    virtual void OutOfRange() {}
};

/// The same as a component, which buttons and several screens can share.
class Tab : public Engine::Component {
public:
    void Select(int num) { Value().Select(num); }
    int GetLength() { return Value().GetLength(); }
    std::any GetTabList() { return Value().GetTabList(); }
    int CurrentTabNum() { return Value().currentTabNum; }

    virtual TabValue& Value() = 0;
};

/// Makes a component of a kind of TabValue. It takes that kind's fields.
template <class Kind>
class TabOf : public Tab, public Kind {
public:
    static void Describe(Engine::TypeBuilder<TabOf>& type)
    {
        Kind::DescribeFields(type);
        type.Method("Select", &Tab::Select);
    }

    using Kind::GetLength;
    using Kind::GetTabList;
    using Kind::Select;

    TabValue& Value() override { return *this; }
};

/// The base of the kinds that have a list of entries.
template <class Entry>
class TabList : public TabValue {
public:
    int GetLength() const override { return static_cast<int>(targetList.size()); }
    std::any GetTabList() const override { return targetList; }

    std::vector<Entry> targetList;

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        TabValue::DescribeFields(type);
        type.Field("targetList", &TabList::targetList);
    }
};

} // namespace OrbPackage
