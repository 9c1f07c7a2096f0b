/*
 * While enabled, listens to the game's fever flag and gives the camera one of two lists of layers
 * to draw.
 */
#include "game/play/cameras/CamLayerControl.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void CamLayerControl::Describe(Engine::TypeBuilder<CamLayerControl>& type)
{
    type.Field("cam", &CamLayerControl::cam);
    type.Field("defaultLayer", &CamLayerControl::defaultLayer);
    type.Field("feverLayer", &CamLayerControl::feverLayer);
}

void CamLayerControl::OnEnabled()
{
    if (GameState* game = GameState::Instance())
        game->_isFeverTime.Add(this, &CamLayerControl::IsFeverChange);
}

void CamLayerControl::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_isFeverTime.RemoveAllOf(this);
}

void CamLayerControl::IsFeverChange(bool isFever)
{
    // The mask is replaced as a whole, so `feverLayer` must also name the ordinary layers that
    // should stay in sight.
    cam->SetCullingMask(Engine::LayerMask::Of(isFever ? feverLayer : defaultLayer));
}

} // namespace OrbPackage::Climbing
