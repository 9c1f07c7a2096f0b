/*
 * Lets animation clips drive two props, a pool and a map, through the methods registered by name
 * in Describe. Both subscribe to the start of the ready count while enabled and hide their prop
 * when it comes. The pool's methods do nothing without a pool.
 */
#include "game/play/props/ChaPoolOpener.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void ChaPoolOpener::Describe(Engine::TypeBuilder<ChaPoolOpener>& type)
{
    type.Field("_targetPool", &ChaPoolOpener::_targetPool);
    type.Field("_p1", &ChaPoolOpener::_p1);
    type.Field("_p2", &ChaPoolOpener::_p2);
    type.Method("Move1", &ChaPoolOpener::Move1);
    type.Method("Move2", &ChaPoolOpener::Move2);
    type.Method("EnablePool", &ChaPoolOpener::EnablePool);
    type.Method("DisablePool", &ChaPoolOpener::DisablePool);
    type.Method("PopPool", &ChaPoolOpener::PopPool);
    type.Method("PopPool2", &ChaPoolOpener::PopPool2);
}

// Leaves the pool's visibility as it was; only the ready count or a clip changes it.
void ChaPoolOpener::OnEnabled()
{
    if (GameState* game = GameState::Instance())
        game->_onGameReadyCountStart.Add(this, &ChaPoolOpener::DisablePool);
}

void ChaPoolOpener::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_onGameReadyCountStart.RemoveAllOf(this);
}

// Copies the place's world position alone, so the pool keeps its rotation and scale.
void ChaPoolOpener::MoveTo(const Engine::SceneObject* place)
{
    if (_targetPool)
        _targetPool->SetPosition(place->Position());
}

void ChaPoolOpener::Show(bool isShown)
{
    if (_targetPool)
        _targetPool->SetActive(isShown);
}

// The animator is looked up on the pool object itself at each call, so it must sit there and not
// on a child.
void ChaPoolOpener::Play(std::string_view state)
{
    if (_targetPool)
        _targetPool->Get<Engine::Animator>()->Play(state);
}

void ChaMapOpener::Describe(Engine::TypeBuilder<ChaMapOpener>& type)
{
    type.Field("_mapObj", &ChaMapOpener::_mapObj);
    type.Field("_mapAnim", &ChaMapOpener::_mapAnim);
    type.Method("OpenMap", &ChaMapOpener::OpenMap);
    type.Method("CloseMap", &ChaMapOpener::CloseMap);
    type.Method("DisableMap", &ChaMapOpener::DisableMap);
}

// Hides the map at once, unlike the pool, so a map left open does not reappear with the character.
void ChaMapOpener::OnEnabled()
{
    DisableMap();
    if (GameState* game = GameState::Instance())
        game->_onGameReadyCountStart.Add(this, &ChaMapOpener::DisableMap);
}

void ChaMapOpener::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_onGameReadyCountStart.RemoveAllOf(this);
}

void ChaMapOpener::Show(std::string_view state)
{
    _mapObj->SetActive(true);
    _mapAnim->Play(state);
}

} // namespace OrbPackage::Climbing
