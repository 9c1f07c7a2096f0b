/*
 * Supplies the render settings of the current song and decides which note carries the wall's power
 * item, remembering in _onePower that it has been given.
 */
#include "game/model/rhythm/RhythmStageBuilder.h"

#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {
namespace {

/// Of the notes, before the power item may come.
constexpr float ShareBeforePower = 0.3f;

} // namespace

const RenderSettingGrab* RhythmStageBuilder::RenderSnapshot() const
{
    return GameState::Instance()->CurrentSong()._renderSettingGrab;
}

void RhythmStageBuilder::ChooseItem(HolderProperty& prop)
{
    if (prop._itemType != FieldItemType::None && prop._itemType != FieldItemType::Power)
        return;
    // With 100 notes this gives 30, so the first plain or power note counted past 30 gets the
    // item.
    const auto halfNote = static_cast<int>(static_cast<float>(_goalHeight) * ShareBeforePower);
    const bool isDue = !_onePower && _currentGenCount > halfNote;
    prop._itemType = isDue ? FieldItemType::Power : FieldItemType::None;
    _onePower = _onePower || isDue;
}

} // namespace OrbPackage::Climbing
