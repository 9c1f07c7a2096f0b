/*
 * Chooses which camera shows the scene, moves the menu camera to the place a screen needs, and
 * starts and ends the preview of equipment. The cameras belong to the singletons CamAnimControl
 * and CamUIControl, which must exist before these verbs run. EnterEquipShop and ExitEquipShop form
 * a pair around the shop, and touch the cameras only in the game scene.
 */
#include "game/screens/PMControl.h"

#include "engine/render/Camera.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/play/cameras/CamAnimControl.h"
#include "game/play/cameras/CamUIControl.h"
#include "game/play/rig/ToolsCharacters.h"

namespace OrbPackage::Climbing {

namespace {

// Tied to the camera's own constant, so the moves that take a duration keep its pace.
constexpr float MapMoveSeconds = CamUIControl::MoveSeconds;

// Sets both cameras on each call, so exactly one of the two is enabled afterwards, whatever the
// state was before.
void ShowThroughMenuCamera(bool isMenu)
{
    CamAnimControl::Instance()->_cam->SetEnabled(!isMenu);
    CamUIControl::Instance()->_cam->SetEnabled(isMenu);
}

} // namespace

void PMControl::CamSwitchToUI()
{
    ShowThroughMenuCamera(true);
}

void PMControl::CamSwitchToGame()
{
    ShowThroughMenuCamera(false);
}

void PMControl::EnableUIObjCamera()
{
    CamUIControl::Instance()->EnableCamera();
}

void PMControl::DisableUIObjCamera()
{
    CamUIControl::Instance()->DisableCamera();
}

void PMControl::EnterEquipShop(GameState& state)
{
    state._usePreviewItem.SetValue(true);
    // The snapshot comes before the copy, so that the shop opens with the equipped items' effect
    // as the selected one.
    state.SnapEffectStructOfEquippedItem();
    state._selectedItemEffect = state._equippedItemEffect;
    if (GameState::IsInGameScene())
        CamSwitchToUI();
}

void PMControl::ExitEquipShop(GameState& state)
{
    state._usePreviewItem.SetValue(false);
    if (!GameState::IsInGameScene())
        return;
    // Outside the game scene only the preview ends. Within it, the view returns to the game last,
    // once the character has been replaced and told to idle.
    ToolsCharacters::ReplacePlayerChar();
    PlayerState::Main->_playerControl->PlayerIdle();
    CamSwitchToGame();
}

void PMControl::UICamToPos(const GameState& state, const std::string& pos)
{
    // Built on the first call and kept. Only moves without arguments fit in this table; places
    // that depend on a chosen slot are compared by name below.
    static const std::map<std::string, void (CamUIControl::*)()> fixedPlaces = {
        {"stageSelect", &CamUIControl::MoveToStageSelect},
        {"onlineMatch", &CamUIControl::MoveToOnlineMatch},
        {"randomBox", &CamUIControl::MoveToRandomBox},
        {"chaCenter", &CamUIControl::MoveToChaCenter},
        {"chaSide", &CamUIControl::MoveToChaSide},
        {"chaSideAcc", &CamUIControl::MoveToChaSideAcc},
        {"blank", &CamUIControl::MoveToBlank},
        {"blankDirect", &CamUIControl::MoveToBlankDirect},
    };
    CamUIControl& camera = *CamUIControl::Instance();
    const UserData& record = *UserData::Instance();

    // The speed and match names go by the recent area even for stages: with area 2 recent,
    // "speedStageSelect" goes to stage slot 2, whatever stage is chosen. The rhythm slot comes
    // from the climb's state, the others from the player record.
    if (const auto place = fixedPlaces.find(pos); place != fixedPlaces.end())
        (camera.*place->second)();
    else if (pos == "speedAreaSelect")
        camera.MoveToSpeedAreaSlot(record._recentSpeedAreaIndex.Value());
    else if (pos == "speedStageSelect")
        camera.MoveToSpeedStageSlot(record._recentSpeedAreaIndex.Value(), MapMoveSeconds);
    else if (pos == "matchAreaSelect")
        camera.MoveToMatchAreaSlot(record._recentMatchAreaIndex.Value(), MapMoveSeconds);
    else if (pos == "matchStageSelect")
        camera.MoveToMatchStageSlot(record._recentMatchAreaIndex.Value(), MapMoveSeconds);
    else if (pos == "infinityAreaSelect")
        camera.MoveToInfinityAreaSlot(record._recentInfinityAreaIndex.Value(), MapMoveSeconds);
    else if (pos == "rhythmAreaSelect")
        camera.MoveToRhythmAreaSlot(state._selectedRhythmAreaIndex.Value(), MapMoveSeconds);
}

} // namespace OrbPackage::Climbing
