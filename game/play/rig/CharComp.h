#pragma once

// A character's rig: CharComp, the root that wears gloves and accessories, and the small parts
// that keep its wrists in line, scale its bones, wag its tail and try outfits on it.

#include "engine/anim/SpringBone.h"
#include "engine/base/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/play/rig/AccessoryAttachment.h"
#include "game/play/rig/ToolsCharacters.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
} // namespace Engine

namespace OrbPackage::Climbing {

/// Keeps a wrist bone in line with its forearm, and hands a share of its twist to a bone between
/// them, for models whose skin would otherwise pinch there.
struct Wrist {
    static void Describe(Engine::TypeBuilder<Wrist>& type);

    /// Does nothing without a bone. With `isGeneric` the twist bone is the forearm's child, and
    /// otherwise its sibling.
    void Twist(bool isGeneric) const;

    Engine::Handle<Engine::SceneObject> _bone;
    /// Its place in the world serves as the bone's up direction.
    Engine::Handle<Engine::SceneObject> _up;
    Engine::Handle<Engine::SceneObject> _forearm;
    Engine::Vec3 _rotOffset;
    Engine::Handle<Engine::SceneObject> _forearmTwist;
    float _twistOffset = 0;
    float _twistRatio = 0;
};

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

/// The ground under a showcase model, tagged "ShowcaseLand1" for the player's and "ShowcaseLand2"
/// for a rival's. Cloth rests on the capsule collider beside it.
class IShowcaseLand {
public:
    /// Shrinks the capsule and lets it grow again, so that new cloth starts outside it.
    virtual void ResetCollider() = 0;

protected:
    virtual ~IShowcaseLand() = default;
};

/// Changes a character's proportions by scaling bones after they have been animated.
class BodyScale final : public Engine::Component {
public:
    template <class Scale>
    struct Target {
        static void Describe(Engine::TypeBuilder<Target>& type);

        Engine::Handle<Engine::SceneObject> target;
        Scale scale{1};
    };

    static void Describe(Engine::TypeBuilder<BodyScale>& type);

private:
    void OnLateFrame() override;

    std::vector<Target<float>> scaleTarget;
    std::vector<Target<Engine::Vec3>> nonuniformScaleTarget;
};

/// Wags a tail by a curve over engine time. It needs `onLateUpdate`.
class ChaTailAnim final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<ChaTailAnim>& type);

    void OnLateUpdate(float, float, float currentTime, float) override;

private:
    Engine::Handle<Engine::SpringBone> _sprintBone;
    /// The z of the bone's axis.
    Engine::Curve _curve;
};

/// Authoring aid: tries a glove and accessories on a model, without a player record.
class CharOption final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharOption>& type);

    static constexpr auto AttachGloveToCha = &ToolsCharacters::AttachGloveToCha;

    void UpdateModel();

private:
    Engine::Handle<CharComp> _comp;
    Engine::Handle<Engine::SceneObject> _chaObj;
    Engine::Handle<Engine::SkinnedMeshRenderer> _glove;
    Engine::Handle<Engine::Material> _mat;
    std::vector<std::string> _accNames;
};

} // namespace OrbPackage::Climbing
