#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "framework/core/meta/Cost.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace OrbPackage {

class PrefBase : public Engine::Asset {
public:
    /// Start-up hook, before the first scene: loads and initialises the folder "Pref".
    static void OnLoad();
    static void Preload() { OnLoad(); }

    /// The text tables' name for the device's language; "english" when they can have none.
    static std::string GetDefaultLanguage();

    virtual void Init() = 0;
    /// Every set has been initialised.
    virtual void OnInitEnd() {}
};

/// An authored set of settings; T is the subclass. One that keeps values in Engine::Preferences
/// overrides the last three functions.
template <class T>
class Pref : public PrefBase {
public:
    /// Null before start-up, or when content has none.
    static T* Instance() { return _instance; }

    void Init() override
    {
        _instance = static_cast<T*>(this);
        LoadPref();
    }

    virtual void LoadPref() {}
    virtual void SavePref() {}
    virtual void ResetPref() {}

protected:
    static inline Engine::Handle<T> _instance;

private:
    Pref() = default;
    friend T;
};

class MenuCreditBuyModal;

/// The framework's own settings. Of several assets, the first with the highest priority is used.
class PrefOrbPackage final : public Pref<PrefOrbPackage> {
public:
    static void Describe(Engine::TypeBuilder<PrefOrbPackage>& type);

    /// The icon of coins, gems or an advertisement; null for any other kind.
    static Engine::Sprite* GetSprite(CostType type);

    void Init() override;
    void OnInitEnd() override;

    int priority = 0;
    /// The start machine waits for this scene.
    std::string startSceneName;
    std::string startFsmName;
    std::vector<std::string> allwaysLoadAssetBundle;
    Engine::Handle<MenuCreditBuyModal> notEnoughCreditModal;
    /// A press whose travel in pixels, squared, reaches this is no click.
    float preventDragClickRange = 30;
    /// The size for which the interface is laid out.
    Engine::Vec2 screenSize;
    /// When forced, a larger screen is drawn at about this size.
    Engine::Vec2 resolutionSize;
    bool forcedResolutionSize = false;

    /// The currency icons, and their names in it.
    Engine::Handle<Engine::SpriteAtlas> atals;
    std::string pointSprName, point2SprName, pointCashSprName, rewardAdSprName;
    /// The sheet of icons that rich text shows inline, and their names in it.
    std::string textMeshSpriteName;
    std::string pointTextMeshName, point2TextMeshName, pointCashTextMeshName, rewardAdTextMeshName;
    /// Text keys for prices that are no amounts.
    std::string freeName, notAvailableName, rewardAdName;

    /// Whether the engine logs remarks for developers.
    bool debugEnable = true;

private:
    void LowerResolution() const;
};

} // namespace OrbPackage
