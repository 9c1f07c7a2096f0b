/*
 * Turns a selected number into calls that activate one entry and deactivate the rest, and passes a
 * number on to groups of tabs or to an image. Sprite tabs find missing sprites in an atlas just
 * before showing them.
 */
#include "framework/ui/tabs/Tab.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/resources/AssetBundleManager.h"

namespace OrbPackage {

// The number is stored first, so listeners to OutRangeCallback already see it. With three entries,
// 3 raises the callback and then deactivates entries 0 to 2.
void TabValue::Select(int num)
{
    currentTabNum = num;
    // Read once, before the callback, so a listener must not shorten the list.
    const int length = GetLength();
    if (num < 0 || num >= length) {
        OutRangeCallback.Raise();
        OutOfRange();
    }
    for (int i = 0; i < length; ++i) {
        if (i == num)
            ActivateTab(i);
        else
            DeactivateTab(i);
    }
}

void TabGroupValue::Describe(Engine::TypeBuilder<TabGroupValue>& type)
{
    type.Shorthand("tabList");
    type.Field("tabList", &TabGroupValue::tabList);
}

void TabGroupValue::Select(int num) const
{
    for (const Engine::Handle<Tab>& tab : tabList)
        tab->Select(num);
}

void TabGroup::Describe(Engine::TypeBuilder<TabGroup>& type)
{
    type.Shorthand("tabList");
    type.Field("tabList", &TabGroup::tabList);
    type.Method("Select", &TabGroup::Select);
}

void ImageSelect::Describe(Engine::TypeBuilder<ImageSelect>& type)
{
    type.Field("targetImg", &ImageSelect::targetImg);
    type.Field("setNative", &ImageSelect::setNative);
    type.Field("srcImg", &ImageSelect::srcImg);
}

void ImageSelect::Select(int num) const
{
    Engine::Sprite* sprite = IntExtension::PickOneOrDefault(num, srcImg);
    targetImg->SetSprite(sprite);
    if (sprite && setNative)
        targetImg->SetNativeSize();
}

// A cached bundle's atlas takes the place of _atlas; without the bundle, an authored atlas is
// used.
template <class Target>
Engine::Sprite* TabSpriteSwapValue<Target>::SpriteInit(bool getActiveSprite)
{
    if (const AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromCache(_assetBundleName))
        _atlas = bundle->LoadAsset<Engine::SpriteAtlas>(_atlasName);
    if (_atlas) {
        this->active = _atlas->Find(_activeSprName);
        this->deactive = _atlas->Find(_deactiveSprName);
    }
    return getActiveSprite ? this->active : this->deactive;
}

// A sprite still missing is looked up again at each call, so a bundle cached later is picked up by
// the next Select.
template <class Target>
void TabSpriteSwapValue<Target>::ActivateTab(int num)
{
    if (!this->active)
        SpriteInit(true);
    Base::ActivateTab(num);
}

template <class Target>
void TabSpriteSwapValue<Target>::DeactivateTab(int num)
{
    if (!this->deactive)
        SpriteInit(false);
    Base::DeactivateTab(num);
}

template class TabSpriteSwapValue<Engine::Image>;
template class TabSpriteSwapValue<Engine::SpriteRenderer>;

} // namespace OrbPackage
