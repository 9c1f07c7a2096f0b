#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Sequence.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/touch/TouchHandler.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

/// The lobby's character on its stump: the worn character, or the one being looked at in the
/// wardrobe while previews are on. The model dresses itself in the worn or previewed glove and
/// accessories (CharComp); this only chooses which character stands there.
class UIChaShowcase final : public Singleton<UIChaShowcase> {
public:
    static void Describe(Engine::TypeBuilder<UIChaShowcase>& type);

    void OnChaChange(const std::string& cha);
    void OnChaPreviewChange(int index);
    void EnableShowcase() { _aCharacter->Parent()->SetActive(true); }
    void DisableShowcase() { _aCharacter->Parent()->SetActive(false); }

    Engine::SceneObject* Anchor() const { return _aCharacter; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::SceneObject> _aCharacter;
};

/// Points a touch-spin control at the showcase, so that a drag turns the character.
class LinkTouchSpinToCha final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LinkTouchSpinToCha>& type);

private:
    void OnStarted() override;

    Engine::Handle<UITouchSpin> _touchSpin;
};

/// The ground under the showcase. Cloth rests on its capsule, which starts thin whenever new
/// cloth is put on and grows back, so that the cloth is never caught inside it.
class UIShowcaseLand final : public Engine::Component, public IShowcaseLand {
public:
    static void Describe(Engine::TypeBuilder<UIShowcaseLand>& type);

    void ResetCollider() override;

private:
    Engine::Sequence Grow();

    Engine::Handle<Engine::CapsuleCollider> _capsule;
    /// Metres.
    float _radius = 0.3f;
    float _growSeconds = 0.6f;
};

} // namespace OrbPackage::Climbing
