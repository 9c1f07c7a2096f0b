/*
 * Moves and orients objects for visual effects: looping paths, a random hover, turning toward a
 * camera, fitting a sprite to the view, and drawing particles to a target. Both path components
 * build their tween through one helper, but PathMove kills it on disabling and builds it anew,
 * while HoverMove builds it once and then only pauses and resumes it. The camera and particle
 * components keep no tween and work from current positions, the sprite only on being enabled.
 */
#include "framework/ui/effects/PathMove.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/effects/Fragments.h"

namespace OrbPackage {
namespace {

using Engine::Vec3;

// Linear easing keeps the pace even across the joint of the loop, where any other ease would show
// as a change of speed.
Engine::Tween Loop(Engine::SceneObject& object, std::span<const Vec3> points, float seconds,
                   bool isRealTime)
{
    return Engine::Tweens::FollowPath(&object, points, seconds)
        .Eased(Engine::Ease::Linear)
        .InRealTime(isRealTime)
        .Looping();
}

} // namespace

void PathMove::Describe(Engine::TypeBuilder<PathMove>& type)
{
    type.Field("waypoint", &PathMove::_waypoint);
    type.Field("duration", &PathMove::_duration);
    type.Field("isRealtime", &PathMove::_isRealtime);
    type.Field("speedMultiplier", &PathMove::_speedMultiplier);
    type.Field("startWithEnable", &PathMove::_startWithEnable);
    type.Method("PlayTween", &PathMove::PlayTween);
    type.Method("PauseTween", &PathMove::PauseTween);
    type.Method("ChangeSpeedMultiplier", &PathMove::ChangeSpeedMultiplier);
    type.Method("ChangeDuration", &PathMove::ChangeDuration);
}

void PathMove::OnCreated()
{
    // Turns the authored offsets into local positions. This may happen only once, since a second
    // pass would add the start again: from (1, 0, 0), the offset (0, 2, 0) becomes (1, 2, 0).
    for (Vec3& point : _waypoint)
        point += Owner().LocalPosition();
}

void PathMove::OnEnabled()
{
    if (_startWithEnable)
        PlayTween();
}

void PathMove::PlayTween()
{
    // The first waypoint is read below, so an empty path must stop here.
    if (_waypoint.empty())
        return;
    // A live tween is kept, and only a missing or killed one is built. The multiplier shortens the
    // loop: a duration of 4 at a multiplier of 2 takes 2 seconds.
    if (!_seq.IsAlive())
        _seq = Loop(Owner(), _waypoint, _duration / _speedMultiplier, _isRealtime);
    Owner().SetLocalPosition(_waypoint.front());
    _seq.Resume();
}

void PathMove::ChangeSpeedMultiplier(float multiplier)
{
    _speedMultiplier = multiplier;
    Rebuild();
}

void PathMove::ChangeDuration(float time)
{
    _duration = time;
    Rebuild();
}

void PathMove::Rebuild()
{
    // Read before the kill, after which the tween would no longer count as playing.
    const bool wasPlaying = _seq.IsPlaying();
    // The duration is fixed when the tween is built, so a new value needs a new tween. A paused
    // path is not restarted; it picks up the new values at the next PlayTween.
    _seq.Kill();
    if (wasPlaying)
        PlayTween();
}

void HoverMove::Describe(Engine::TypeBuilder<HoverMove>& type)
{
    type.Field("hoverRange", &HoverMove::_hoverRange);
    type.Field("duration", &HoverMove::_duration);
    type.Field("pointNum", &HoverMove::_pointNum);
    type.Field("isRealtime", &HoverMove::_isRealtime);
    type.Field("startWithEnable", &HoverMove::_startWithEnable);
    type.Method("PlayTween", &HoverMove::PlayTween);
    type.Method("PauseTween", &HoverMove::PauseTween);
}

void HoverMove::OnCreated()
{
    // The route is drawn once, around the position at creation, and stays the same for every later
    // loop. It waits paused until enabling or a call starts it.
    _tween = Loop(Owner(), PickWaypoints(), _duration, _isRealtime);
    PauseTween();
}

void HoverMove::OnEnabled()
{
    if (_startWithEnable)
        PlayTween();
}

std::vector<Vec3> HoverMove::PickWaypoints() const
{
    // Leaving and returning along one line hides the joint of the loop.
    const Vec3 home = Owner().LocalPosition();
    // Half the reach of the other points: a range of 2 gives leads within 1 of home on that axis.
    const Vec3 lead = RandomSpread(_hoverRange) / 2.0f;
    // At least two points keep the fixed indices below in range. With 5 the route is home, home
    // plus lead, one random point, home minus lead, home.
    std::vector<Vec3> points(std::max(_pointNum, 2), home);
    points[1] = home + lead;
    for (std::size_t i = 2; i + 2 < points.size(); ++i)
        points[i] = home + RandomSpread(_hoverRange);
    points[points.size() - 2] = home - lead;
    points.back() = home;
    return points;
}

void FaceToCam::Describe(Engine::TypeBuilder<FaceToCam>& type)
{
    type.Field("camAnchor", &FaceToCam::_camAnchor);
    type.Field("targetAnchor", &FaceToCam::_targetAnchor);
    type.Field("activeRange", &FaceToCam::_activeRange);
    type.Method("SetCamAnchor", &FaceToCam::SetCamAnchor);
    type.Method("LookAtCam", &FaceToCam::LookAtCam);
}

void FaceToCam::OnCreated()
{
    // One entry per child, empty where the child has no renderer. Children added later are not in
    // this list, though LookAtCam reaches them.
    for (const Engine::SceneObject* child : Anchor().Children())
        _targetRenderer.push_back(child->Get<Engine::Renderer>());
}

void FaceToCam::OnUpdate(float, float, float, float)
{
    if (!_camAnchor || !_camAnchor->IsActive())
        return;
    for (const Engine::Renderer* renderer : _targetRenderer) {
        // Skips the empty entries and whatever is out of sight, which saves the turning of objects
        // nobody sees.
        if (!renderer || !renderer->IsVisible())
            continue;
        const float distance = glm::distance(renderer->Owner().Position(), _camAnchor->Position());
        if (_activeRange <= 0 || distance <= _activeRange)
            Turn(renderer->Owner());
    }
}

void FaceToCam::LookAtCam()
{
    // Walks the present children directly, without regard to visibility, range or whether the
    // camera object is active.
    if (_camAnchor)
        for (Engine::SceneObject* child : Anchor().Children())
            Turn(*child);
}

void FaceToCam::Turn(Engine::SceneObject& object) const
{
    const Engine::Vec3 camera = _camAnchor->Position();
    // Aiming at the object's own height keeps it upright; only the camera's horizontal place
    // matters. Callers must have checked that there is a camera anchor.
    object.LookAt({camera.x, object.Position().y, camera.z});
}

void SpriteFitToCam::Describe(Engine::TypeBuilder<SpriteFitToCam>& type)
{
    type.Field("_cam", &SpriteFitToCam::_cam);
    type.Field("_sprite", &SpriteFitToCam::_sprite);
    type.Field("_multiply", &SpriteFitToCam::_multiply);
}

void SpriteFitToCam::OnEnabled()
{
    // Local depth equals the distance from the camera only because the sprite is its child.
    const float distance = std::abs(_sprite->Owner().LocalPosition().z);
    const float height =
        distance * std::tan(_cam->FieldOfView() / 2 * Engine::DegToRad) * _multiply;
    _sprite->SetSize({height * Engine::Screen::Aspect(), height});
}

namespace {

/// What is left to a particle that has arrived.
constexpr float LastMomentSeconds = 0.01f;
constexpr float SoundChance = 0.3f;
constexpr float QuietestVolume = 0.2f;

void PlayArrival()
{
    Engine::Random& random = EffectRandom();
    // The volume is drawn only for arrivals that are heard, between 0.2 and full.
    if (random.Value() < SoundChance)
        Audio::PlayOneShot("coinCollect", random.Range(QuietestVolume, 1.0f));
}

} // namespace

void ParticleToPos::Describe(Engine::TypeBuilder<ParticleToPos>& type)
{
    type.Field("_target", &ParticleToPos::_target);
    type.Field("_partSys", &ParticleToPos::_partSys);
    type.Field("_lerpSpeed", &ParticleToPos::_lerpSpeed);
    type.Field("_minDist", &ParticleToPos::_minDist);
    type.Static("_enableParticleSound", &_enableParticleSound);
}

void ParticleToPos::OnCreated()
{
    // An authored system takes precedence; if none is found either way, OnFrame does nothing.
    if (!_partSys)
        _partSys = Owner().Get<Engine::ParticleSystem>();
}

void ParticleToPos::OnFrame()
{
    if (!_target || !_partSys)
        return;
    const Engine::SceneObject& emitter = _partSys->Owner();
    const bool isLocal = _partSys->space == Engine::ParticleRecipe::Space::Local;
    const Engine::Vec3 goal = _target->Position();
    // The step is a distance, so particles approach at a steady speed: 10 units a second over a
    // 0.02 second frame moves them 0.2.
    const float step = Engine::Clock::DeltaTime() * _lerpSpeed;

    for (Engine::Particle& particle : _partSys->Particles()) {
        if (particle.remainingSeconds <= LastMomentSeconds)
            continue;
        const Engine::Vec3 place = Engine::MoveTowards(
            isLocal ? emitter.PointToWorld(particle.position) : particle.position, goal, step);
        // Written back in the space the system uses, as a world position in a local system would
        // be shifted by the emitter's own transform.
        particle.position = isLocal ? emitter.PointToLocal(place) : place;
        if (glm::dot(goal - place, goal - place) >= _minDist)
            continue;
        // Leaves the particle a brief rest of its life instead of removing it from the list being
        // walked; the check at the top of the loop then skips it.
        particle.remainingSeconds = LastMomentSeconds;
        if (_enableParticleSound)
            PlayArrival();
    }
}

} // namespace OrbPackage
