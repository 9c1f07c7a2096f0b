/*
 * Acts on the player record and shows the tips and requests that appear only once. TakeOnce guards
 * these: it tests a flag, sets it and marks the record as changed. Several other verbs only
 * forward to GameCoreState or ToolsEconomy, which gives the machines a name to call them by.
 */
#include "game/model/economy/MissionExtension.h"
#include "game/screens/PMControl.h"

#include "engine/services/Device.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/screens/play/display/MenuTip.h"
#include "game/screens/play/options/UIOption.h"

namespace OrbPackage::Climbing {

namespace {

// CheckReview holds the request back while the daily mission of this number is incomplete.
constexpr int MissionBeforeReview = 3;

/// True only the first time for each player record.
bool TakeOnce(const std::string& flag)
{
    if (Flag::Instance()->GetFlag(flag) > 0)
        return false;
    // Set before the caller shows anything, so a tip counts as seen as soon as it is due to open.
    Flag::Instance()->SetFlag(flag, 1);
    GameCoreState::MarkChanged();
    return true;
}

/// Null when the player has seen it. A tip's flag and its template share their name.
MenuTip* OpenTipOnce(const std::string& name)
{
    if (!TakeOnce(name))
        return nullptr;
    return MenuManager::Instance()->OpenMenu<MenuTip>(
        ObjectDictionary::GetObject<Engine::SceneObject>(name));
}

MenuTip* OpenExhaustionTip()
{
    const PlayerState& player = *PlayerState::Main;
    if (player._power.Value() > 0)
        return nullptr;
    // Opens at most one tip per call: the first exhaustion gives "tipPow", and "tipRedFace" has to
    // wait for a later one.
    if (MenuTip* tip = OpenTipOnce("tipPow"))
        return tip;
    // With a penalty of 30, a strength of 31 passes and 30 does not. When it fails, the tip's flag
    // is not touched, so the tip can still appear after a later climb.
    const bool survivesAMiss =
        player._finalStat.strength > PrefClimb::Instance()->_missPanaltyPower;
    return survivesAMiss ? OpenTipOnce("tipRedFace") : nullptr;
}

void SendNext()
{
    FsmEntity::SendEvent("NEXT");
}

} // namespace

void PMControl::CheckAndRemoveBoost(const GameState& state)
{
    // Empties the list while taking it, so a second call finds nothing and cannot return the same
    // boosts twice.
    const auto carried = std::exchange(PlayerState::Main->_consumable, {});
    if (carried.empty())
        return;
    // Each entry returns one item, so a boost carried twice goes back as two.
    if (!state._isPlaying.Value())
        for (const Consumable* boost : carried)
            UserData::Instance()->AppendToInventory(boost->id, 1);
    GameCoreState::MarkChanged();
}

void PMControl::SaveUserData()
{
    GameCoreState::SaveUserData();
}

void PMControl::TellSaveProblems()
{
    GameCoreState::Instance()->TellSaveProblems();
}

void PMControl::UpdatePlayerState()
{
    const UserData& record = *UserData::Instance();
    PlayerState::Main->UseCharacter(record._character.Value());
    PlayerState::Main->UseGlove(record._glove.Value());
}

void PMControl::CheckTrophyAndUnlockItem()
{
    ToolsEconomy::CheckTrophyAndUnlockItem();
}

void PMControl::CheckAndResetLuckWheelCount()
{
    ToolsEconomy::CheckAndResetLuckWheelCount();
}

void PMControl::CheckAndResetRandomBoxCount()
{
    ToolsEconomy::CheckAndResetRandomBoxCount();
}

void PMControl::CheckReview()
{
    const std::string storePage = PrefLinks::Instance()->storePage;
    // TakeOnce has to come last because it uses up the flag. Tested earlier, it would spend the
    // only request while the mission was still incomplete.
    if (storePage.empty() ||
        Mission::GetMissionState(MissionIds::Daily(MissionBeforeReview)) == Mission::Incomplete ||
        !TakeOnce("REVIEW"))
        return;
    // The callback keeps its own copy of the page's address, as it runs after this function has
    // returned.
    ModalNormal::Show(
        {.title = Localization::Get("review"),
         .message = Localization::Get("review01") + "\n" + Localization::Get("review02"),
         .yesCaption = Localization::Get("review"),
         .noCaption = Localization::Get("noThank"),
         .yesCallback = [storePage] { Engine::Device::Current().OpenLink(storePage); }});
}

void PMControl::CheckAndOpenTip(const std::string& tipName)
{
    // The name "Pow" gives "tipPow", the same flag that OpenExhaustionTip takes, so whichever
    // comes first uses it up.
    OpenTipOnce("tip" + tipName);
}

void PMControl::CheckAndOpenPowTip()
{
    // Both branches lead to "NEXT", so a machine waiting for it goes on even when no tip is left
    // to show.
    if (MenuTip* tip = OpenExhaustionTip())
        tip->Init(&SendNext);
    else
        SendNext();
}

} // namespace OrbPackage::Climbing
