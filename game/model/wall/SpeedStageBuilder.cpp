/*
 * Builds the wall of a timed climb from the stage record that SetUp copies. Begin parses the
 * designed holds for PreDesignedStep to serve, while GenerateStep picks a column and an item and
 * then lets SnippetState add events to that same step.
 */
#include "game/model/wall/SpeedStageBuilder.h"

#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/model/wall/SnippetState.h"

namespace OrbPackage::Climbing {

bool SpeedStageBuilder::SnippetHolderValidate(int holderIndex, HolderEventType type) const
{
    // An event with an area maximum of 2 keeps 3 steps clear, so under a goal of 100 the last step
    // that may carry it is 96.
    const int clearOfGoal = static_cast<int>(HolderEventItem::_of.at(type)->_affectArea.max + 1);
    return holderIndex > LastOpeningStep && holderIndex < _goalHeight - clearOfGoal &&
           !Climb()._isFeverTime.Value();
}

void SpeedStageBuilder::SetUp()
{
    _stage = Climb()._speedStage;
    UseSnippets(_stage._snippetVar);
}

const RenderSettingGrab* SpeedStageBuilder::RenderSnapshot() const
{
    return _stage._renderSettingGrab;
}

void SpeedStageBuilder::Begin()
{
    _isPreDesignedMode = _stage._isPreDesignedMode;
    _preDesignedHolder =
        HolderProperty::GetHolderListFromFormattedString(_stage._preDesignedHolder);
    PlayerState::Main->OnButtonTouched.Add(this, &SpeedStageBuilder::OnButtonTouch);
}

HolderProperty SpeedStageBuilder::PreDesignedStep(int index)
{
    const HolderProperty& step = _preDesignedHolder.at(index);
    // Step 0 has no hold below to differ from, so it is no switch.
    if (index > 0 && step._xIndex != _preDesignedHolder[index - 1]._xIndex)
        NoteSwitch(index);
    return step;
}

HolderProperty SpeedStageBuilder::GenerateStep(int index)
{
    HolderProperty step{._xIndex = Walk(index), ._itemType = NextPowerOrCoin(index)};
    SnippetState::Instance()->AttachSnippetToHolder(index, step);
    return step;
}

} // namespace OrbPackage::Climbing
