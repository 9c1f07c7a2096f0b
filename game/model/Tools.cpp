/*
 * Runs the game's timed sequences on one persistent object: chains of unlock notices and the
 * staged search for an opponent. The static entry points keep the pending work on the instance and
 * start a sequence, which waits and then raises an event for the listening screens. For items, the
 * action handed to the listener leads back into the chain until its list is empty. Pick-up effects
 * are spawned at once, without a sequence.
 */
#include "game/model/Tools.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/play/rig/ToolsCharacters.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/util/Utility.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float NoticeDelaySeconds = 0.25f;
// The stages of the search for an opponent.
constexpr float SearchSeconds = 3;
constexpr float ProfileSeconds = 1;
constexpr float ShowcaseSeconds = 2;

/// Empty for an item that is taken without one.
std::string_view PickUpEffectOf(const GameState& climb, FieldItemType type)
{
    switch (type) {
    case FieldItemType::Power:
        return "fGetItem";
    case FieldItemType::Coin:
        return climb._isCoinFeverTime.Value() ? "fGetCoinSmall" : "fGetCoin";
    case FieldItemType::Trophy:
    case FieldItemType::CheckPoint:
        return "fGetTrophy";
    default:
        return {};
    }
}

/// Calls a copy, since the action may replace the one that it was read from.
void Run(const Tools::Action& action)
{
    // Calling an empty std::function throws, so an absent action is skipped.
    if (const Tools::Action copy = action)
        copy();
}

} // namespace

void Tools::Describe(Engine::TypeBuilder<Tools>& type)
{
    type.Method("PlacePlayerShowcaseOnUI", &ToolsCharacters::PlacePlayerShowcaseOnUI);
}

void Tools::OnStarted()
{
    StartSongAnalysis(*this);
}

void Tools::CheckAndDisplayUnlockItem(std::vector<std::string> unlockedItems, Action endAction)
{
    Tools& tools = *Instance();
    tools._trophyUnlockItemList = std::move(unlockedItems);
    tools._trophyUnlockEndAction = std::move(endAction);
    tools.CheckAndDisplayUnlockItemCallback();
}

// One turn of the chain. With two items it runs three times: the first two open a notice each, and
// the third finds the list empty and runs the end action. An empty list ends the chain at once.
void Tools::CheckAndDisplayUnlockItemCallback()
{
    if (_trophyUnlockItemList.empty()) {
        Run(_trophyUnlockEndAction);
        return;
    }
    // The id is taken out before its notice opens, so the next turn finds the following item at
    // the front.
    std::string id = std::move(_trophyUnlockItemList.front());
    _trophyUnlockItemList.erase(_trophyUnlockItemList.begin());
    StartSequence(OpenUnlockItem(std::move(id)));
}

// Takes the id by value, because the sequence goes on after the caller's string is gone.
Engine::Sequence Tools::OpenUnlockItem(std::string id)
{
    co_await Engine::Seconds(NoticeDelaySeconds);
    // The gift is paid before the notice is raised, so payment does not depend on the player
    // closing it.
    ToolsEconomy::PayTrophyGiftOnce(id);
    OnItemNotice.Raise(Item::Find(id),
                       Engine::Guarded(this, [this] { CheckAndDisplayUnlockItemCallback(); }));
}

void Tools::CheckAndDisplayUnlockArea(Action callback)
{
    const std::string& id = GameState::Instance()->_newUnlockArea;
    if (id.empty()) {
        Run(callback);
        return;
    }
    Tools& tools = *Instance();
    tools._areaUnlockEndAction = std::move(callback);
    tools.StartSequence(tools.OpenUnlockArea(id));
}

Engine::Sequence Tools::OpenUnlockArea(std::string id)
{
    co_await Engine::Seconds(NoticeDelaySeconds);
    OnAreaNotice.Raise(Area::Find(id), _areaUnlockEndAction);
}

void Tools::OnlineMatchConnecting()
{
    Instance()->StartSequence(Instance()->OnlineMatchConnectingCo(*GameState::Instance()));
}

// The waits add up to 3 + 1 + 2 = 6 seconds, and the focus flag stays set throughout. The sequence
// holds only a reference to the climb, which must therefore outlive it.
Engine::Sequence Tools::OnlineMatchConnectingCo(GameState& climb)
{
    climb._focusedActionActived = true;
    OnStartConnecting.Raise();
    co_await Engine::Seconds(SearchSeconds);
    OnCompleteConnecting.Raise();
    co_await Engine::Seconds(ProfileSeconds);
    OnShowRivalShowcase.Raise();
    Audio::PlayOneShot("buy");
    co_await Engine::Seconds(ShowcaseSeconds);
    FsmEntity::SendEvent("COMPLETE");
    // Cleared after "COMPLETE" is sent, so the event still goes out with the flag set.
    climb._focusedActionActived = false;
}

void Tools::InstantItemGetEffect(Engine::Vec3 pos, FieldItemType type)
{
    const std::string_view effect = PickUpEffectOf(*GameState::Instance(), type);
    // A kind without an effect, such as Gem, spawns nothing.
    if (!effect.empty())
        Utility::Spawn("fx", ObjectDictionary::GetObject<Engine::SceneObject>(effect), pos, {});
}

} // namespace OrbPackage::Climbing
