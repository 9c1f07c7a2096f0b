#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/content/Enum.h"

namespace Engine {

/// The colours behind everything, by the direction of view.
struct Sky {
    static void Describe(TypeBuilder<Sky>& type);

    Color top{0.25f, 0.58f, 0.96f};
    Color horizon{0.72f, 0.89f, 1.0f};
    Color bottom{0.9f, 0.96f, 0.98f};
    /// How far above and below the horizon the other two colours are reached, in degrees.
    float spread = 30;
    /// A soft glow around `sunDirection`, as strong as its alpha.
    Color sunGlow{1, 0.95f, 0.8f, 0};
    Vec3 sunDirection{-0.25f, 0.35f, 1};
    /// The glow's radius, in degrees.
    float sunSize = 25;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };
ENGINE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// Fades things with their distance from the camera.
struct Fog {
    static void Describe(TypeBuilder<Fog>& type);

    bool enabled = false;
    Color color{0.72f, 0.89f, 1.0f};
    FogMode mode = FogMode::Linear;
    /// For the exponential modes.
    float density = 0.01f;
    /// For the linear mode.
    float start = 12;
    float end = 150;
};

/// Fades things with their depth below the camera, which gives a feeling of height.
struct Haze {
    static void Describe(TypeBuilder<Haze>& type);

    /// Its alpha is the strength reached at `end`.
    Color color{1, 1, 1, 0};
    float start = 3;
    float end = 40;
};

struct DirectionalLight {
    static void Describe(TypeBuilder<DirectionalLight>& type);

    Color color;
    float intensity = 1;
    /// The way that the light travels.
    Vec3 direction{0, 0, 1};
};

/// The light and air of the scene. With the defaults, a face turned to the camera shows about its
/// own colour, one turned to the key light is brighter and warm, and one turned away is cool.
struct RenderSettings {
    /// What is drawn with: those of the Environment enabled last, else the defaults. Writable.
    static RenderSettings& Current();

    Sky sky;
    Fog fog;
    Haze haze;
    DirectionalLight key{{1, 0.9f, 0.7f}, 0.5f, {0.5f, -0.6f, 0.62f}};
    DirectionalLight fill{{0.55f, 0.7f, 1}, 0.14f, {-0.8f, 0.1f, 0.5f}};
    /// The light on faces that look up, and on those that look down.
    Color ambientSky{0.68f, 0.72f, 0.8f};
    Color ambientGround{0.54f, 0.51f, 0.6f};
    Color rim{1, 0.97f, 0.88f};
};

} // namespace Engine
