#pragma once

#include "engine/anim/Cloth.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include <array>

namespace OrbPackage::Climbing {

/// The places on a character where accessories sit, and the volumes that their cloth stays out of.
struct AccessoryAttachment {
    static constexpr int AnchorCount = 8;

    static void Describe(Engine::TypeBuilder<AccessoryAttachment>& type);

    /// In the order of the fields; null where the model has none.
    std::array<Engine::SceneObject*, AnchorCount> Anchors() const;

    // Authoring aids, which carry the anchors of one model over to the next.

    /// Adopts the anchors that a model has, and records their places in `accPos` and `accRot`.
    void Grab(Engine::SceneObject& model);
    /// Gives a model new anchors, at the recorded places.
    void Attach(Engine::SceneObject& model);
    void Reposition() const;
    void ResetScale() const;

    static inline std::array<Engine::Vec3, AnchorCount> accPos;
    static inline std::array<Engine::Vec3, AnchorCount> accRot;

    Engine::Handle<Engine::SceneObject> _aHeadCenter;
    Engine::Handle<Engine::SceneObject> _aHeadLeft;
    Engine::Handle<Engine::SceneObject> _aHeadRight;
    Engine::Handle<Engine::SceneObject> _aBackCenter;
    Engine::Handle<Engine::SceneObject> _aBackLeft;
    Engine::Handle<Engine::SceneObject> _aBackRight;
    Engine::Handle<Engine::SceneObject> _aHandLeft;
    Engine::Handle<Engine::SceneObject> _aHandRight;
    /// At the pelvis and at the spine.
    std::vector<Engine::Handle<Engine::SphereCollider>> _sphereColliders;
};

/// On the root of an accessory's part: lets its wearer reach the cloth inside it.
class AccessoryCloth final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AccessoryCloth>& type);

    /// Takes the spheres in pairs, leaving out an odd last one.
    void InitCollider(const std::vector<Engine::Handle<Engine::SphereCollider>>& collider);
    /// Null changes nothing.
    void InitCapsuleCollider(Engine::CapsuleCollider* collider);
    /// Starts again from the modelled shape.
    void Reset();
    void EnableCloth() { Switch(true); }
    void DisableCloth() { Switch(false); }

private:
    void OnEnabled() override { Reset(); }
    void Switch(bool isOn);

    std::vector<Engine::Handle<Engine::Cloth>> _cloth;
};

/// On the root of an accessory's part: lets its wearer reach the trails inside it.
class AccessotyTrail final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AccessotyTrail>& type);

    /// Forgets the path, now and again in the next frame, since the wearer may yet be moved. The
    /// trails draw nothing until then.
    void Reset();
    void EnableTrail();
    void DisableTrail();

private:
    void OnCreated() override;
    /// Gives the trails back their length, since the reset they were in will not finish.
    void OnDisabled() override;
    Engine::Sequence ClearTwice();
    void Clear();
    void RestoreLengths();

    std::vector<Engine::Handle<Engine::TrailRenderer>> _trail;
    /// Each trail's authored length in seconds, taken once: a reset that interrupts another
    /// would otherwise take the zero length of the first for the authored one.
    std::vector<float> _authoredSeconds;
};

} // namespace OrbPackage::Climbing
