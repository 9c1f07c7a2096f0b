#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

class CamRhythmControl;

/// The game camera's effects, and the way in which a climb's steps direct a song's camera.
class CamAnimControl final : public Singleton<CamAnimControl> {
public:
    static void Describe(Engine::TypeBuilder<CamAnimControl>& type);

    void ShakeCam(float shakeTime, float strength);
    /// A quick zoom in and a slow way back.
    void PopCam();

    // These matter only in a song.
    void ReadyCam();
    void PlayCam();
    void EndCam();

    Engine::Handle<Engine::Camera> _cam;

private:
    void OnCreated() override;

    float _defaultFOV = 72;

    Engine::Handle<CamRhythmControl> _camControl;
    Engine::Tween _seq;
};

/// Lets a camera see other layers during a fever.
class CamLayerControl final : public Singleton<CamLayerControl> {
public:
    static void Describe(Engine::TypeBuilder<CamLayerControl>& type);

    void IsFeverChange(bool isFever);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Camera> cam;
    std::vector<std::string> defaultLayer;
    std::vector<std::string> feverLayer;
};

} // namespace OrbPackage::Climbing
