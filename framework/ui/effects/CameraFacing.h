#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// Turns the children that an anchor starts with towards a camera, about the vertical.
class FaceToCam final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<FaceToCam>& type);

    void SetCamAnchor(Engine::SceneObject* cam) { _camAnchor = cam; }
    /// Turns every child now, also those out of sight.
    void LookAtCam();

private:
    void OnCreated() override;
    void OnUpdate(float, float, float, float) override;
    Engine::SceneObject& Anchor() const { return _targetAnchor ? *_targetAnchor : Owner(); }
    void Turn(Engine::SceneObject& object) const;

    Engine::Handle<Engine::SceneObject> _camAnchor;
    Engine::Handle<Engine::SceneObject> _targetAnchor;
    /// Children farther from the camera are left alone; 0 for no limit.
    float _activeRange = 0;
    std::vector<Engine::Handle<Engine::Renderer>> _targetRenderer;
};

/// Sizes a sprite that is a child of a camera to the shape of its view. A factor of 2 fills it.
class SpriteFitToCam final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpriteFitToCam>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Engine::SpriteRenderer> _sprite;
    float _multiply = 1;
};

} // namespace OrbPackage
