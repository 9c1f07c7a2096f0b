/*
 * Throws the rigid bodies of a broken object apart and ends the effect when their time is up. Both
 * components start a burst on being enabled, fix its timing from the clock then, and let their
 * per-frame update compare the current time with it. FragmentExplo records the layout once,
 * restores it before each launch, and despawns the whole object at a single end time.
 * FragmentRigid gives each body its own life, switches the bodies off one at a time, and switches
 * off its own object after the last.
 */
#include "framework/ui/effects/Fragments.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/Utility.h"

namespace OrbPackage {
namespace {

using Engine::RigidBody;

constexpr float ExplosionRadius = 100;

// The width is split evenly about the middle: 500 with a width of 100 gives 450 to 550.
float PickAround(float middle, float width)
{
    return middle + EffectRandom().Range(-width / 2, width / 2);
}

float PickFrom(const Range& range)
{
    return EffectRandom().Range(range.min, range.max);
}

} // namespace

void FragmentExplo::Describe(Engine::TypeBuilder<FragmentExplo>& type)
{
    type.Field("poolName", &FragmentExplo::_poolName);
    type.Field("exploPoint", &FragmentExplo::_exploPoint);
    type.Field("fragmentAnchor", &FragmentExplo::_fragmentAnchor);
    type.Field("exploPower", &FragmentExplo::_exploPower);
    type.Field("exploPowerVariable", &FragmentExplo::_exploPowerVariable);
    type.Field("torqueSpeed", &FragmentExplo::_torqueSpeed);
    type.Field("life", &FragmentExplo::_life);
    type.Field("lifeVariable", &FragmentExplo::_lifeVariable);
    type.Method("Quit", &FragmentExplo::Quit);
}

// Only direct children with a rigid body count. They are held kinematic until launched, and their
// local pose is kept because a burst moves them away from it.
void FragmentExplo::Init()
{
    _fragments.clear();
    for (Engine::SceneObject* child : (_fragmentAnchor ? *_fragmentAnchor : Owner()).Children()) {
        if (auto* body = child->Get<RigidBody>()) {
            body->SetKinematic(true);
            _fragments.push_back({body, child->LocalPosition(), child->LocalRotation()});
        }
    }
}

void FragmentExplo::DoOnEnable()
{
    // The layout is taken only while the list is empty. Taking it again after a burst would record
    // the scattered pieces as the whole.
    if (_fragments.empty())
        Init();
    _isActive = true;
    _endTime = 0;
    for (const Fragment& fragment : _fragments) {
        // Each fragment draws a life, but only the latest end is kept. With a life of 3 and a
        // spread of 1, the draws lie between 2.5 and 3.5 seconds and the largest decides. Without
        // fragments the end stays 0, so a later update quits at once.
        _endTime = std::max(_endTime, Engine::Clock::Time() + PickAround(_life, _lifeVariable));
        Launch(fragment);
    }
}

void FragmentExplo::Launch(const Fragment& fragment) const
{
    RigidBody& body = *fragment.body;
    // The pose goes back before the force is applied, so that each burst pushes from the whole
    // shape and not from where the last one left the piece.
    body.Owner().SetLocalPosition(fragment.position);
    body.Owner().SetLocalRotation(fragment.rotation);
    body.SetKinematic(false);
    // Clears the speed left from an earlier burst, which would otherwise add to the new push.
    body.SetVelocity({});
    body.AddExplosionForce(PickAround(_exploPower, _exploPowerVariable),
                           (_exploPoint ? *_exploPoint : Owner()).Position(), ExplosionRadius);
    body.SetAngularVelocity(RandomSpread(Engine::Vec3(_torqueSpeed)));
}

void FragmentExplo::OnUpdate(float, float, float currentTime, float)
{
    if (_isActive && currentTime > _endTime)
        Quit();
}

void FragmentExplo::Quit()
{
    // Cleared before the despawn, so that OnUpdate does not ask for it a second time.
    _isActive = false;
    Utility::Despawn(_poolName, &Owner(), true);
}

void FragmentRigid::Describe(Engine::TypeBuilder<FragmentRigid>& type)
{
    type.Field("_rigid", &FragmentRigid::_rigid);
    type.Field("_exploPoint", &FragmentRigid::_exploPoint);
    type.Field("_liveTime", &FragmentRigid::_liveTime);
    type.Field("_exploPower", &FragmentRigid::_exploPower);
    type.Field("_exploRadius", &FragmentRigid::_exploRadius);
    type.Field("_spinSpeed", &FragmentRigid::_spinSpeed);
    type.Method("FragmentAnim", &FragmentRigid::FragmentAnim);
}

void FragmentRigid::GrabRigidBody()
{
    // Inactive bodies are included, since this component itself switches bodies off.
    const auto bodies = Owner().GetAllInChildren<RigidBody>(Engine::Inactive::Include);
    _rigid.assign(bodies.begin(), bodies.end());
}

void FragmentRigid::FragmentAnim()
{
    if (_rigid.empty())
        GrabRigidBody();
    _exploStartTime = Engine::Clock::Time();
    // Lives are refilled in the order of _rigid, because OnUpdate pairs the two lists by index.
    _fragLiveTime.clear();
    const Engine::Vec3 center = (_exploPoint ? *_exploPoint : Owner()).Position();
    for (const Engine::Handle<RigidBody>& body : _rigid) {
        _fragLiveTime.push_back(PickFrom(_liveTime));
        body->SetKinematic(false);
        body->AddExplosionForce(PickFrom(_exploPower), center, _exploRadius);
        body->AddTorque({PickFrom(_spinSpeed), PickFrom(_spinSpeed), PickFrom(_spinSpeed)});
    }
}

void FragmentRigid::OnUpdate(float, float, float currentTime, float)
{
    if (_exploStartTime == 0)
        return;
    for (std::size_t i = 0; i < _fragLiveTime.size(); ++i) {
        // A body whose burst began at 10 with a life of 2 is hidden by the first update after 12.
        // Its life then becomes 0, which marks it as done.
        if (_fragLiveTime[i] > 0 && currentTime > _exploStartTime + _fragLiveTime[i]) {
            _fragLiveTime[i] = 0;
            _rigid[i]->Owner().SetActive(false);
        }
    }
    // This also holds for an empty list, so a burst without bodies switches its object off on the
    // next update.
    if (std::ranges::all_of(_fragLiveTime, [](float seconds) { return seconds <= 0; })) {
        _exploStartTime = 0;
        Owner().SetActive(false);
    }
}

} // namespace OrbPackage
