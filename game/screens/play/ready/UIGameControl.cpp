#include "game/screens/play/ready/UIGameControl.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {
namespace {

void Press(const PlayerState& climber, int num)
{
    if (!climber._isInMissDelay.Value() && !climber._userInputIsBlocked)
        climber.OnButtonTouched.Raise(num);
}

} // namespace

void UIGameControl::Describe(Engine::TypeBuilder<UIGameControl>& type)
{
    type.Method("OnButtonUp", &UIGameControl::OnButtonUp);
    type.Method("OnButtonUpRival", &UIGameControl::OnButtonUpRival);
}

void UIGameControl::OnButtonUp(int num)
{
    const GameState& game = *GameState::Instance();
    const IPlayerControl* avatar = PlayerState::Main->_playerControl;
    if (game._isPlaying.Value() && !game._isGameEnd && avatar && avatar->CurrentPlay())
        Press(*PlayerState::Main, num);
}

void UIGameControl::OnButtonUpRival(int rivalIndex, int num)
{
    Press(*PlayerState::list.at(rivalIndex + 1), num);
}

} // namespace OrbPackage::Climbing
