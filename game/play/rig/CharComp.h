#pragma once

#include "engine/physics/Collider.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/play/rig/AccessoryAttachment.h"
#include "game/play/rig/Wrist.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
} // namespace Engine

namespace OrbPackage::Climbing {

class AccessoryCloth;
class AccessotyTrail;
class Glove;

/// The root of every character, climbing or on show: it wears gloves and accessories. `Tools`
/// decides which. A character is listed from its creation until it is first disabled.
class CharComp final : public UpdatableMonobehaviour {
public:
    using Wrist = Climbing::Wrist;
    using AccessoryAttachment = Climbing::AccessoryAttachment;

    static void Describe(Engine::TypeBuilder<CharComp>& type);

    /// The player's climber, never a showcase model. Both give null when there is none.
    static CharComp* GetPlayerCharComp();
    static CharComp* GetRivalCharComp(int rivalIndex);
    /// Depth first, beginning with `t` itself.
    static Engine::SceneObject* FindChild(Engine::SceneObject* t, std::string_view name);

    /// Carries the avatar and the animator.
    Engine::SceneObject* BaseCharObj() const { return _baseCharObj; }
    /// The skin to whose bones a glove is bound.
    Engine::SkinnedMeshRenderer* GloveBaseMesh() const { return _gloveBaseMesh; }

    /// Replaces the gloves. Without a material they keep their model's.
    void WearGlove(const Glove& glove, Engine::Material* material);
    /// Replaces the accessories by those with these ids.
    void AttachAccessory(const std::vector<std::string>& accList);
    /// Copies one part of an accessory onto an anchor; null for no part.
    Engine::SceneObject* AttachObject(Engine::SceneObject* trans, const Engine::SceneObject* part,
                                      std::string_view layerName);
    /// Restarts cloth and trails.
    void AccessoryReset();
    /// Holds cloth and trails for some seconds, so that a jump in place leaves no streak.
    void AccessoryDisbleTime(float time);
    /// Dresses a showcase model in what the player is looking at.
    void OnPreviewItemChange(int index);

    // Authoring aids for new models: see AccessoryAttachment.
    void GrabAccessoryAnchor() { _accessoryAttachment.Grab(Owner()); }
    void AttachAccessoryAnchor() { _accessoryAttachment.Attach(Owner()); }
    void ReposAccessoryAnchor() { _accessoryAttachment.Reposition(); }
    void ScaleFixAccessory() { _accessoryAttachment.ResetScale(); }
    void AttachBodyParts();

    void OnUpdate(float, float, float, float) override { TwistWrists(); }
    void OnLateUpdate(float, float, float, float) override { TwistWrists(); }

    static inline std::vector<Engine::Handle<CharComp>> list;

private:
    void OnCreated() override;
    void DoOnEnable() override;
    void DoOnDisable() override;

    void AttachCloth(AccessoryCloth& cloth);
    Engine::SceneObject* ShowcaseLand() const;
    Engine::Sequence AccessoryEnableAtTime(float time);
    void TwistWrists();

    static inline Engine::Handle<Engine::SceneObject> _showcaseLand1;
    static inline Engine::Handle<Engine::SceneObject> _showcaseLand2;

    bool _isPlayerChar = false;
    bool _showcaseModel = false;
    bool _genericAnimMode = false;
    Engine::Handle<Engine::SceneObject> _baseCharObj;
    /// Shown only with open-fingered gloves.
    Engine::Handle<Engine::SceneObject> _fingerObj;
    Engine::Handle<Engine::SkinnedMeshRenderer> _gloveBaseMesh;
    Wrist _wristLeft;
    Wrist _wristRight;
    AccessoryAttachment _accessoryAttachment;

    Engine::Handle<Engine::SceneObject> _equippedGlove;
    std::vector<Engine::Handle<AccessoryCloth>> _accCloth;
    std::vector<Engine::Handle<AccessotyTrail>> _accTrail;
};

} // namespace OrbPackage::Climbing
