#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/play/rig/CharComp.h"

// The stands beside the duel's lobby: the chosen place and the rival, each of which slides in
// while the lobby is open and out when it closes.

namespace OrbPackage::Climbing {

/// A model of the chosen place that slides in beside the duel's lobby.
class UIOnlineAreaShowcase final : public Singleton<UIOnlineAreaShowcase> {
public:
    static void Describe(Engine::TypeBuilder<UIOnlineAreaShowcase>& type);

    void UpdateArea(int index);
    void ActiveShowcase();
    void DeactiveShowcase();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::SceneObject> _anchor;
    Engine::Vec3 _deactivePos{0};
    Engine::Vec3 _activePos{0};
    Engine::Tween _tween;
};

/// The rival's stand: an unknown climber until the search finds one, then the rival in its outfit.
class UIOnlineRivalShowcase final : public Singleton<UIOnlineRivalShowcase> {
public:
    static void Describe(Engine::TypeBuilder<UIOnlineRivalShowcase>& type);

    static constexpr int AnonymousPage = 0;
    static constexpr int RivalPage = 1;
    /// Who stands on the stand when the opponent names no character, and whom a rival races with
    /// when the catalogue has no characters.
    static constexpr const char* DefaultCharacter = "ch01";

    void ActiveShowcase();
    void DeactiveShowcase();
    void ShowRivalShowcase();
    void ShowAnonymoueShowcase() { _stateTab.Select(AnonymousPage); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::SceneObject> _anchor;
    Engine::Vec3 _deactivePos{0};
    Engine::Vec3 _activePos{0};
    TabSelectValue _stateTab;
    Engine::Handle<Engine::SceneObject> _aRival;
    Engine::Handle<Engine::SceneObject> _completeEffect;
    Engine::Tween _tween;
};

/// The stand of a showcase climber, tagged "ShowcaseLand1" for the player's and "ShowcaseLand2" for
/// the rival's. A cape rests on its capsule, which shrinks when new cloth is put on and grows back
/// over a second, so that the cloth starts outside it.
class ShowcaseLandCollider final : public Engine::Component, public IShowcaseLand {
public:
    static void Describe(Engine::TypeBuilder<ShowcaseLandCollider>& type);

    static constexpr float GrowSeconds = 1;

    void ResetCollider() override;

private:
    void UpdateColliderRadius() { _collider->SetRadius(_animR); }

    Engine::Handle<Engine::CapsuleCollider> _collider;
    /// Radii in metres.
    Range _size;
    Engine::Tween _tween;
    float _animR = 0;
};

} // namespace OrbPackage::Climbing
