#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

// The counters of what this climb has gained. They draw when enabled: the rules reopen their screen
// at each pick-up.

class UIPlayerCoinState final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerCoinState>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tCoin;
};

class UIPlayerTrophyState final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerTrophyState>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tTrophy;
};

/// Shows the player's grade as a picture, a number or both.
class UIPlayerGrade final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerGrade>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateGrade(int val);

    Engine::Handle<Engine::Image> _iGrade;
    Engine::Handle<Engine::Label> _tGrade;
    /// Followed by the grade in two digits, it names the picture in the game's atlas.
    std::string _spritePrefix;
};

/// Keeps a marker beside the player's head, which warns when one more miss would end the climb.
/// The marker is anchored at the middle of the canvas.
class UIPlayerTrail final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerTrail>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    void DoOnDisable() override;
    void OnPowerChange(float pow);

    Engine::Handle<Engine::AnchoredRect> _uiTarget;
    Engine::Handle<Engine::SceneObject> _oPowWarning;
    Engine::Vec2 _uiOffset;
};

} // namespace OrbPackage::Climbing
