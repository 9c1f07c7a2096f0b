#include "game/screens/play/display/UIRhythmBtnEnable.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void UIRhythmBtnEnable::Describe(Engine::TypeBuilder<UIRhythmBtnEnable>& type)
{
    type.Field("_effect", &UIRhythmBtnEnable::_effect);
    type.Field("_canvasGroup", &UIRhythmBtnEnable::_canvasGroup);
    type.Field("_key", &UIRhythmBtnEnable::_key);
}

void UIRhythmBtnEnable::SetInteractable(bool interactable)
{
    // A locked button still reads as a button, only quieter, so that the player knows where it is.
    constexpr float LockedAlpha = 0.7f;
    _effect->SetActive(interactable);
    _canvasGroup->SetInteractable(interactable);
    _canvasGroup->SetBlocksPointers(interactable);
    _canvasGroup->SetAlpha(interactable ? 1 : LockedAlpha);
    _key->SetEnabled(interactable);
}

} // namespace OrbPackage::Climbing
