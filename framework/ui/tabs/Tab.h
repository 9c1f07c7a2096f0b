#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "framework/core/Observable.h"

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

/// Tabs that are selected together, in order. Content writes the list of their objects.
struct TabGroupValue {
    static void Describe(Engine::TypeBuilder<TabGroupValue>& type);

    void Select(int num) const;

    std::vector<Engine::Handle<Tab>> tabList;
};

class TabGroup final : public Engine::Component, public TabGroupValue {
public:
    static void Describe(Engine::TypeBuilder<TabGroup>& type);
};

/// Shows one of several sprites in an image, or none for a number outside them.
struct ImageSelect {
    static void Describe(Engine::TypeBuilder<ImageSelect>& type);

    void Select(int num) const;

    Engine::Handle<Engine::Image> targetImg;
    bool setNative = false;
    std::vector<Engine::Handle<Engine::Sprite>> srcImg;
};

// The tabs that give the selected entry one look and the others another.

/// What content calls a property of that type.
template <class Look>
constexpr const char* TabLookName = "Sprite";
template <>
inline constexpr const char* TabLookName<Engine::Color> = "Color";
template <>
inline constexpr const char* TabLookName<float> = "Alpha";
template <>
inline constexpr const char* TabLookName<Engine::Vec2> = "Size";
template <>
inline constexpr const char* TabLookName<Engine::Vec3> = "Scale";

/// Sets one property of each entry through Set. Content names the two values after the property:
/// `activeColor` and `deactiveColor`, and likewise for Alpha, Scale, Size and Sprite.
template <class Target, class Look, auto Set>
class TabLookValue : public TabList<Engine::Handle<Target>> {
public:
    static void Describe(Engine::TypeBuilder<TabLookValue>& type) { DescribeFields(type); }

    Look active{};
    Look deactive{};

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        TabList<Engine::Handle<Target>>::DescribeFields(type);
        const std::string property = TabLookName<Look>;
        type.Field(("active" + property).c_str(), &TabLookValue::active);
        type.Field(("deactive" + property).c_str(), &TabLookValue::deactive);
    }

    void ActivateTab(int num) override { Show(num, active); }
    void DeactivateTab(int num) override { Show(num, deactive); }

private:
    void Show(int num, const Look& look) const
    {
        if (Target* target = this->targetList[num])
            (target->*Set)(look);
    }
};

template <class Target>
using TabColorValue = TabLookValue<Target, Engine::Color, &Target::SetTint>;

/// Sprites that are not authored are looked up by name in an atlas, which may lie in a bundle.
template <class Target>
class TabSpriteSwapValue
    : public TabLookValue<Target, Engine::Handle<Engine::Sprite>, &Target::SetSprite> {
public:
    static void Describe(Engine::TypeBuilder<TabSpriteSwapValue>& type) { DescribeFields(type); }

    /// Looks up both, and gives one.
    Engine::Sprite* SpriteInit(bool getActiveSprite);

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        Base::DescribeFields(type);
        type.Field("atlas", &TabSpriteSwapValue::_atlas);
        type.Field("assetBundleName", &TabSpriteSwapValue::_assetBundleName);
        type.Field("atlasName", &TabSpriteSwapValue::_atlasName);
        type.Field("activeSprName", &TabSpriteSwapValue::_activeSprName);
        type.Field("deactiveSprName", &TabSpriteSwapValue::_deactiveSprName);
    }

private:
    using Base = TabLookValue<Target, Engine::Handle<Engine::Sprite>, &Target::SetSprite>;

    void ActivateTab(int num) override;
    void DeactivateTab(int num) override;

    Engine::Handle<Engine::SpriteAtlas> _atlas;
    std::string _assetBundleName;
    std::string _atlasName;
    std::string _activeSprName;
    std::string _deactiveSprName;
};

using TabImageValue = TabSpriteSwapValue<Engine::Image>;
using TabSpriteValue = TabSpriteSwapValue<Engine::SpriteRenderer>;
using TabImageColorValue = TabColorValue<Engine::Image>;
using TabSpriteColorValue = TabColorValue<Engine::SpriteRenderer>;
using TabTextColorValue = TabColorValue<Engine::Label>;
using TabTextMeshColorValue = TabColorValue<Engine::WorldLabel>;
using TabScaleValue =
    TabLookValue<Engine::SceneObject, Engine::Vec3, &Engine::SceneObject::SetLocalScale>;
using TabAlphaValue = TabLookValue<Engine::Group, float, &Engine::Group::SetAlpha>;
using TabSizeValue =
    TabLookValue<Engine::AnchoredRect, Engine::Vec2, &Engine::AnchoredRect::SetSizeDelta>;

class TabImage final : public TabOf<TabImageValue> {};
class TabSprite final : public TabOf<TabSpriteValue> {};
class TabImageColor final : public TabOf<TabImageColorValue> {};
class TabSpriteColor final : public TabOf<TabSpriteColorValue> {};
class TabTextColor final : public TabOf<TabTextColorValue> {};
class TabTextMeshColor final : public TabOf<TabTextColorValue> {};
class TabScale final : public TabOf<TabScaleValue> {};
class TabCanvasAlpha final : public TabOf<TabAlphaValue> {};
class TabRectSize final : public TabOf<TabSizeValue> {};

} // namespace OrbPackage
