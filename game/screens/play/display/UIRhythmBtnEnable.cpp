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
    constexpr float LockedAlpha = 0.25f;
    _effect->SetActive(interactable);
    _canvasGroup->SetInteractable(interactable);
    _canvasGroup->SetBlocksPointers(interactable);
    _canvasGroup->SetAlpha(interactable ? 1 : LockedAlpha);
    _key->SetEnabled(interactable);
}

} // namespace OrbPackage::Climbing
