/*
 * Fills in missing sprites from an atlas just before a tab shows them.
 */
#include "framework/ui/tabs/TabLooks.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/resources/AssetBundleManager.h"

namespace OrbPackage {

template <class Target>
Engine::Sprite* TabSpriteSwapValue<Target>::SpriteInit(bool getActiveSprite)
{
    if (const AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromCache(_assetBundleName))
        _atlas = bundle->LoadAsset<Engine::SpriteAtlas>(_atlasName);
    // Without an atlas both sprites stay as they were.
    if (_atlas) {
        this->active = _atlas->Find(_activeSprName);
        this->deactive = _atlas->Find(_deactiveSprName);
    }
    return getActiveSprite ? this->active : this->deactive;
}

template <class Target>
void TabSpriteSwapValue<Target>::ActivateTab(int num)
{
    // The lookup must come first, as the base shows whatever active holds.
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

// The member bodies are visible only here, so another Target type needs its own line or it will
// not link.
template class TabSpriteSwapValue<Engine::Image>;
template class TabSpriteSwapValue<Engine::SpriteRenderer>;

} // namespace OrbPackage
