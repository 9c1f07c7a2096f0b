#pragma once

#include "engine/physics/Collider.h"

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

} // namespace OrbPackage::Climbing
