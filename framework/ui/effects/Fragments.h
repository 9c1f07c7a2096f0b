#pragma once

#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"

// Broken things, whose rigid bodies fly apart whenever the component is enabled.

namespace OrbPackage {

/// Starts whole each time, and returns to its pool when its longest-lived fragment is done.
class FragmentExplo : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<FragmentExplo>& type);

    /// Takes the fragments' present layout for the whole. The first burst does this itself.
    virtual void Init();
    void Quit();

private:
    struct Fragment {
        Engine::Handle<Engine::RigidBody> body;
        Engine::Vec3 position;
        Engine::Quat rotation;
    };

    void DoOnEnable() override;
    void OnUpdate(float, float, float currentTime, float) override;
    void Launch(const Fragment& fragment) const;

    std::string _poolName;
    /// Both are its own object unless authored.
    Engine::Handle<Engine::SceneObject> _exploPoint;
    Engine::Handle<Engine::SceneObject> _fragmentAnchor;
    /// Each "variable" is the whole width of a random spread.
    float _exploPower = 500;
    float _exploPowerVariable = 100;
    float _torqueSpeed = 200;
    float _life = 0;
    float _lifeVariable = 0;

    std::vector<Fragment> _fragments;
    float _endTime = 0;
    bool _isActive = false;
};

/// Hides its bodies one by one, and then itself.
class FragmentRigid final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<FragmentRigid>& type);

    void FragmentAnim();
    /// Takes all the bodies on and below its object. A burst without any does this itself.
    void GrabRigidBody();

private:
    void DoOnEnable() override { FragmentAnim(); }
    void OnUpdate(float, float, float currentTime, float) override;

    std::vector<Engine::Handle<Engine::RigidBody>> _rigid;
    Engine::Handle<Engine::SceneObject> _exploPoint;
    Range _liveTime;
    Range _exploPower;
    float _exploRadius = 0;
    Range _spinSpeed;

    std::vector<float> _fragLiveTime;
    /// 0 while there is no burst.
    float _exploStartTime = 0;
};

/// The generator for what is only seen or heard, so that it never changes how a game goes.
inline Engine::Random& EffectRandom()
{
    static Engine::Random random;
    return random;
}

/// Each part lies between minus and plus that of `reach`.
inline Engine::Vec3 RandomSpread(Engine::Vec3 reach)
{
    Engine::Random& random = EffectRandom();
    return {random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y),
            random.Range(-reach.z, reach.z)};
}

} // namespace OrbPackage
