/*
 * Supplies the tabs whose entries differ by one property, such as tint, alpha, size, scale or
 * sprite. TabValue::Select calls ActivateTab or DeactivateTab for each entry, and these pass the
 * matching look to the setter fixed by the template. The sprite kind first fills in missing
 * sprites, and the classes at the end wrap the value kinds as components through TabOf.
 */
#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "framework/ui/tabs/Tab.h"

// The tabs that give the selected entry one look and the others another.

namespace OrbPackage {

/// What content calls a property of that type.
template <class Look>
constexpr const char* TabLookName = "Sprite";
// A look type without a specialisation is called Sprite, so a new kind of look needs its own name
// here.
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
    // T is the type being described, which may be a component derived from this one: TabOf passes
    // its own builder, so the component gets the same fields. Each level calls its base first, so
    // currentTabNum and targetList precede the looks.
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        TabList<Engine::Handle<Target>>::DescribeFields(type);
        // With Color as the look, the fields become activeColor and deactiveColor.
        const std::string property = TabLookName<Look>;
        type.Field(("active" + property).c_str(), &TabLookValue::active);
        type.Field(("deactive" + property).c_str(), &TabLookValue::deactive);
    }

    void ActivateTab(int num) override { Show(num, active); }
    void DeactivateTab(int num) override { Show(num, deactive); }

private:
    // Does not check num itself; TabValue::Select passes only 0 to length - 1.
    void Show(int num, const Look& look) const
    {
        // An empty handle in the list is skipped but still counts as an entry, so the numbers of
        // the others do not shift.
        if (Target* target = this->targetList[num])
            (target->*Set)(look);
    }
};

// Works for a Target whose SetTint can be called with a Color.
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

    // Private here, yet still reached from TabValue::Select through the virtual call.
    void ActivateTab(int num) override;
    void DeactivateTab(int num) override;

    // Replaced by the bundle's atlas when SpriteInit finds the bundle in the cache.
    Engine::Handle<Engine::SpriteAtlas> _atlas;
    // Looked for only among cached bundles; SpriteInit does not load the bundle itself.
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

// Each of these classes adds nothing of its own: fields and behaviour come from the value kind,
// and TabOf adds the Select method for content.
class TabImage final : public TabOf<TabImageValue> {};
class TabSprite final : public TabOf<TabSpriteValue> {};
class TabImageColor final : public TabOf<TabImageColorValue> {};
class TabSpriteColor final : public TabOf<TabSpriteColorValue> {};
class TabTextColor final : public TabOf<TabTextColorValue> {};
class TabTextMeshColor final : public TabOf<TabTextColorValue> {};
// The entries are scene objects themselves, as scale belongs to the object and not to a component
// on it.
class TabScale final : public TabOf<TabScaleValue> {};
class TabCanvasAlpha final : public TabOf<TabAlphaValue> {};
class TabRectSize final : public TabOf<TabSizeValue> {};

} // namespace OrbPackage
