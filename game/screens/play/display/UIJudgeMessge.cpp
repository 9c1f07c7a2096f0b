/*
 * Shows each judgement it hears of from PlayEvents as a sprite and an animation, while enabled.
 */
#include "game/screens/play/display/UIJudgeMessge.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/PlayEvents.h"

namespace OrbPackage::Climbing {
namespace {

// Indexed by the JudgeType value, as is _judge, so the order of all three must agree.
constexpr const char* States[] = {"msg-miss", "msg-good", "msg-perfect"};

} // namespace

void UIJudgeMessge::Describe(Engine::TypeBuilder<UIJudgeMessge>& type)
{
    type.Field("_judge", &UIJudgeMessge::_judge);
    type.Field("_aJudge", &UIJudgeMessge::_aJudge);
    type.Field("_iJudge", &UIJudgeMessge::_iJudge);
    type.Method("Judge", &UIJudgeMessge::Judge);
}

void UIJudgeMessge::OnEnabled()
{
    _instance = this;
    _aJudge->Owner().SetActive(true);
    PlayEvents::OnJudged.Add(this, &UIJudgeMessge::Judge);
}

void UIJudgeMessge::OnDisabled()
{
    _instance = nullptr;
    PlayEvents::OnJudged.RemoveAllOf(this);
}

void UIJudgeMessge::Judge(JudgeType judge)
{
    // A negative value would become a huge index, so the single comparison covers both ends.
    // Values out of range leave the sprite and animation as they were.
    if (const auto index = static_cast<std::size_t>(judge); index < std::size(States)) {
        _iJudge->SetSprite(_judge.at(index));
        _aJudge->Play(States[index]);
    }
    _iJudge->SetNativeSize();
}

} // namespace OrbPackage::Climbing
