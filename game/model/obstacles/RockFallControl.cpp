/*
 * Drops rocks down the columns of a wall and keeps a warning sign at a fixed height on the screen.
 * GenerateRock places a rock above a climber, DoOnEnable resets it and enters it in the shared
 * list, and OnUpdate then moves it, tests each climber as it goes by, and warns the main player. A
 * rock goes away some time after it has passed everyone, when a fever starts, or when it is left
 * behind in a fall; a hit does not remove it.
 */
#include "game/model/obstacles/RockFallControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/services/audio/Audio.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderEventItem.h"
#include <algorithm>

namespace OrbPackage::Climbing {

namespace {

constexpr int OutermostColumn = 2;
/// Rocks nearer to each other than this, sideways, are in one column.
constexpr float SameColumnDistance = 0.2f;
constexpr float RockDepth = -0.3f;
/// It meets a climber this far above their body's origin.
constexpr float ContactHeight = 0.8f;
/// A rock this young hurts nobody, since there was no time to dodge it.
constexpr float HarmlessSeconds = 1;
constexpr float RumbleDelaySeconds = 1.2f;
/// After it has passed everyone.
constexpr float LingerSeconds = 2;

float ColumnWidth(const GameState& climb)
{
    Engine::Vec2 spread;
    return climb._stageBuilder->GetHolderDist(spread).x;
}

} // namespace

void RockFallControl::Describe(Engine::TypeBuilder<RockFallControl>& type)
{
    type.Field("_audioSource", &RockFallControl::_audioSource);
    type.Field("_fDestroyPrefab", &RockFallControl::_fDestroyPrefab);
    type.Field("_oWarning", &RockFallControl::_oWarning);
    type.Field("_rockRenderer", &RockFallControl::_rockRenderer);
    type.Field("_fallingSpeed", &RockFallControl::_fallingSpeed);
    type.Method("PlaySound", &RockFallControl::PlaySound);
}

void RockFallControl::GenerateRock(const GameState& climb, int xIndex,
                                   const Engine::SceneObject* basePlayer,
                                   Engine::SceneObject* anchor)
{
    // Column -2 at a width of 1.5 gives x = -3, and a rock already at -2.9 is close enough to
    // count as the same column, so no second one is made.
    const float x = ResolveColumn(climb, xIndex, *basePlayer) * ColumnWidth(climb);
    const auto isInColumn = [x](const RockFallControl* rock) {
        return std::abs(rock->Owner().LocalPosition().x - x) <= SameColumnDistance;
    };
    if (std::ranges::any_of(list, isInColumn))
        return;

    const Area* area = climb._currentArea;
    const int variant = area ? area->_holderItemIndex._rockfall : 0;
    Engine::SceneObject* rock = Engine::Instantiate(
        HolderEventItem::_of.at(HolderEventType::RockFall)->GetPrefab(variant), anchor);
    // Converted to the anchor's space, because the position set below is local to the anchor.
    const float climberHeight = anchor->PointToLocal(basePlayer->Position()).y;
    rock->SetLocalScale(Engine::Vec3(1));
    rock->SetLocalPosition(
        {x, climberHeight + PrefClimb::Instance()->_rockFallWarnDist, RockDepth});
    rock->SetActive(true);
}

int RockFallControl::ResolveColumn(const GameState& climb, int xIndex,
                                   const Engine::SceneObject& basePlayer)
{
    // AnyValue aims near the climber: at x 3.1 with columns 1.5 wide they are in column 2, and a
    // random step of 1 to the right gives 3, which the clamp brings back to 2.
    if (xIndex == static_cast<int>(HolderEvent::AnyValue))
        xIndex = Engine::RoundToInt(basePlayer.Position().x / ColumnWidth(climb)) +
                 Engine::Random::Shared().Range(-1, 2);
    return Engine::Clamp(xIndex, -OutermostColumn, OutermostColumn);
}

void RockFallControl::DestroyAll()
{
    // Walks a copy, since a rock erases itself from list in DoOnDisable.
    for (RockFallControl* rock : std::vector(list))
        rock->DestroyRock();
}

void RockFallControl::OnUpdate(float /*deltaTime*/, float smoothDeltaTime, float currentTime,
                               float /*currentRealTime*/)
{
    Owner().SetPosition(Owner().Position() - Engine::Axis::Up * _fallingSpeed * smoothDeltaTime);
    if (IsLeftBehindByFall()) {
        DestroyRock();
        return;
    }
    PassClimbers(currentTime);
    WarnWhenNear();

    // Zero means that the count has not begun. A player who has no body is not marked as passed
    // and so holds it back.
    if (_destroyTimer == 0 && std::ranges::count(_isPassPlayer, false) == 0)
        _destroyTimer = currentTime;
    if (_destroyTimer > 0 && currentTime > _destroyTimer + LingerSeconds)
        DestroyRock();
}

// Seconds until the rock falls to this height: from 14 to 10 at a speed of 2 takes 2. The result
// is negative once the rock is lower.
float RockFallControl::GetContactTime(float targetYPos) const
{
    return (Owner().Position().y - targetYPos) / _fallingSpeed;
}

void RockFallControl::PlaySound()
{
    _audioSource->Play();
}

void RockFallControl::IsFeverChange(bool isFever)
{
    if (_isInit && isFever)
        DestroyRock();
}

void RockFallControl::DoOnEnable()
{
    _climb = GameState::Instance();
    GameState& climb = *_climb;
    list.emplace_back(this);
    _audioSource->Stop();
    _oWarning->SetActive(false);
    _isPassPlayer.assign(climb._playerNumber, false);
    _isVisibleOnFlag = _warnActived = false;
    _startTime = Engine::Clock::Time();
    _destroyTimer = 0;
    _holderIntervalHalf = ColumnWidth(climb) / 2;

    // In this order, so that only a fever that starts later removes the rock.
    climb._isFeverTime.Add(this, &RockFallControl::IsFeverChange);
    _isInit = true;
}

void RockFallControl::DoOnDisable()
{
    std::erase(list, this);
    if (_climb)
        _climb->_isFeverTime.RemoveAllOf(this);
}

bool RockFallControl::IsLeftBehindByFall()
{
    const bool isVisible = _rockRenderer->IsVisible();
    // A rock may start out of view, so it must have been seen once before being out of view
    // counts.
    _isVisibleOnFlag |= isVisible;
    return _isVisibleOnFlag && !isVisible && PlayerState::Main->_isFallState.Value();
}

void RockFallControl::PassClimbers(float currentTime)
{
    const Engine::Vec3 rock = Owner().Position();
    for (int i = 0; i < std::ssize(_isPassPlayer); ++i) {
        const Engine::SceneObject* body = PlayerState::list.at(i)->Body();
        if (!body || _isPassPlayer[i] || _climb->_isGameEnd ||
            rock.y >= body->Position().y + ContactHeight)
            continue;
        // Marked even on a miss, so each climber is tested once, when the rock drops below contact
        // height. A rock that is still harmless then does not hit them later. With columns 1.5
        // wide, it hits at 0.7 to the side and misses at 0.8.
        _isPassPlayer[i] = true;
        if (currentTime > _startTime + HarmlessSeconds &&
            std::abs(body->Position().x - rock.x) < _holderIntervalHalf)
            Hit(i);
    }
}

void RockFallControl::Hit(int climber)
{
    ENGINE_ASSERT(climber >= 0 && climber < std::ssize(PlayerState::list));
    Engine::Instantiate(_fDestroyPrefab, Owner().Position(), Engine::Quat());
    PlayerState::list[climber]->OnPlayerGetShock.Raise();
    Audio::PlayOneShot(_soundType ? "clash02" : "clash01");
    _soundType = !_soundType;
}

void RockFallControl::WarnWhenNear()
{
    const Engine::SceneObject* body = PlayerState::Main->Body();
    // With a body at 10 and a warning distance of 8, this passes once the rock is below 18.
    if (_warnActived || !body ||
        Owner().Position().y >= body->Position().y + PrefClimb::Instance()->_rockFallWarnDist)
        return;
    _warnActived = true;
    _oWarning->SetActive(true);
    CallAfter(RumbleDelaySeconds, [this] { PlaySound(); });
    Audio::PlayOneShot("fallWarn");
}

void RockWarningSign::Describe(Engine::TypeBuilder<RockWarningSign>& type)
{
    type.Field("_screenHeight", &RockWarningSign::_screenHeight);
}

void RockWarningSign::OnLateFrame()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    Engine::Vec3 place = Owner().Position();
    Engine::Vec3 onScreen = camera->WorldToViewport(place);
    // Only the height is replaced; the depth stays, so the way back to the world is taken at the
    // same distance from the camera.
    onScreen.y = _screenHeight;
    place.y = camera->ViewportToWorld(onScreen).y;

    Owner().SetPosition(place);
    // A local height of 0 or more means that the sign is no longer below its parent.
    if (Owner().LocalPosition().y >= 0)
        Owner().SetActive(false);
}

} // namespace OrbPackage::Climbing
