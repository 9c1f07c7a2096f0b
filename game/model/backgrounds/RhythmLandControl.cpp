/*
 * Sets a song's ledge under the climber at the start and, at the end, lets it rise into place from
 * below.
 */
#include "game/model/backgrounds/RhythmLandControl.h"

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float RiseDistance = 10;
constexpr float RiseSeconds = 1;

} // namespace

void RhythmLandControl::Describe(Engine::TypeBuilder<RhythmLandControl>& type)
{
    type.Field("landObj", &RhythmLandControl::landObj);
    type.Field("offset", &RhythmLandControl::offset);
    type.Field("endOffset", &RhythmLandControl::endOffset);
}

void RhythmLandControl::StartLand()
{
    landObj->SetPosition(PlayerState::Main->Body()->Position() + offset);
}

void RhythmLandControl::EndLand(Engine::Vec3 pos)
{
    const Engine::Vec3 target = pos + endOffset;
    // Only the height is tweened, so x and z must be right already here. For a target height of
    // 50, the ledge starts at 40.
    landObj->SetPosition(target - Engine::Axis::Up * RiseDistance);
    Engine::Tweens::Move(landObj, Engine::Coordinate::Y, target.y, RiseSeconds);
}

} // namespace OrbPackage::Climbing
