/*
 * Shows and hides the fever effects, changes the music and keeps the effects level with the
 * player. While enabled, it listens to the two fever flags of GameState, whose changes arrive in
 * IsFeverChange and IsCoinFeverChange. OnUpdate looks for the player until there is one, then
 * eases a shared height towards it.
 */
#include "game/play/field/FeverEffectControl.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

namespace {

/// The share of the way to the player that the effects cover in a second.
constexpr float FollowRate = 10;

} // namespace

void FeverEffectControl::Describe(Engine::TypeBuilder<FeverEffectControl>& type)
{
    type.Field("_aFever", &FeverEffectControl::_aFever);
    type.Field("_aCoinFever", &FeverEffectControl::_aCoinFever);
}

void FeverEffectControl::OnUpdate(float deltaTime, float /*smoothDeltaTime*/, float /*currentTime*/,
                                  float /*currentRealTime*/)
{
    // Tried again on each update, since the player's body may not exist yet when this is enabled.
    if (!_playerTarget)
        FindPlayer();
    if (!_playerTarget || (!_isFever && !_aCoinFever))
        return;

    // At 0.02 seconds a frame the factor is 0.2, so a gap of 5 units shrinks by 1 in this update.
    _lerpY = Engine::Lerp(_lerpY, _playerTarget->Position().y, deltaTime * FollowRate);
    Engine::Vec3 place = _aFever->Position();
    place.y = _lerpY;
    _aFever->SetPosition(place);
    if (_aCoinFever)
        _aCoinFever->SetPosition(place);
}

void FeverEffectControl::IsFeverChange(bool on)
{
    _isFever = on;
    _aFever->SetActive(on);
    if (on)
        Audio::PlayBgm("bgm_fever");
    else if (_climb->_gameType == GameType::Infinity)
        Audio::PlayBgm("bgm_infinite");
}

void FeverEffectControl::IsCoinFeverChange(bool on)
{
    _isCoinFever = on;
    if (_aCoinFever)
        _aCoinFever->SetActive(on);
}

// The GameState is kept in _climb so that DoOnDisable unsubscribes from the same one it subscribed
// to here.
void FeverEffectControl::DoOnEnable()
{
    _climb = GameState::Instance();
    if (_climb) {
        _climb->_isFeverTime.Add(this, &FeverEffectControl::IsFeverChange);
        _climb->_isCoinFeverTime.Add(this, &FeverEffectControl::IsCoinFeverChange);
    }
}

void FeverEffectControl::DoOnDisable()
{
    if (_climb) {
        _climb->_isFeverTime.RemoveAllOf(this);
        _climb->_isCoinFeverTime.RemoveAllOf(this);
    }
    _isFever = _isCoinFever = false;
}

// Starts the eased height at the player's own, or the effects would sweep up from the old value of
// _lerpY.
void FeverEffectControl::FindPlayer()
{
    _playerTarget = PlayerState::Main ? PlayerState::Main->Body() : nullptr;
    if (_playerTarget)
        _lerpY = _playerTarget->Position().y;
}

} // namespace OrbPackage::Climbing
