/*
 * Shows a map object and plays its animation states, keeping it hidden from the moment this is
 * enabled until a clip opens it.
 */
#include "game/play/props/ChaMapOpener.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void ChaMapOpener::Describe(Engine::TypeBuilder<ChaMapOpener>& type)
{
    type.Field("_mapObj", &ChaMapOpener::_mapObj);
    type.Field("_mapAnim", &ChaMapOpener::_mapAnim);
    type.Method("OpenMap", &ChaMapOpener::OpenMap);
    type.Method("CloseMap", &ChaMapOpener::CloseMap);
    type.Method("DisableMap", &ChaMapOpener::DisableMap);
}

void ChaMapOpener::OnEnabled()
{
    DisableMap();
    if (GameState* game = GameState::Instance())
        game->_onGameReadyCountStart.Add(this, &ChaMapOpener::DisableMap);
}

// Undoes the subscription of OnEnabled, so the count no longer calls this object while it is
// disabled.
void ChaMapOpener::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_onGameReadyCountStart.RemoveAllOf(this);
}

// Switches the map on before playing, as DisableMap may have left it off.
void ChaMapOpener::Show(std::string_view state)
{
    _mapObj->SetActive(true);
    _mapAnim->Play(state);
}

} // namespace OrbPackage::Climbing
