#include "game/screens/play/ready/UIGameControl.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void UIGameControl::Describe(Engine::TypeBuilder<UIGameControl>& type)
{
    type.Method("OnButtonUp", &UIGameControl::OnButtonUp);
    type.Method("OnButtonUpRival", &UIGameControl::OnButtonUpRival);
}

void UIGameControl::OnButtonUp(int num)
{
    PlayerState::Main->Press(num, *GameState::Instance());
}

void UIGameControl::OnButtonUpRival(int rivalIndex, int num)
{
    PlayerState::list.at(rivalIndex + 1)->Press(num, *GameState::Instance());
}

} // namespace OrbPackage::Climbing
