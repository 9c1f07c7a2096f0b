#pragma once

#include "engine/scene/Sequence.h"
#include "framework/core/Observable.h"
#include "framework/core/data/Model.h"
#include "game/model/FieldItemType.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/economy/ToolsRewardLadder.h"
#include "game/model/rhythm/ToolsDeviceSongs.h"
#include "game/play/rig/ToolsCharacters.h"

#include <functional>
#include <string>
#include <vector>

namespace OrbPackage::Climbing {

class Area;
class GameState;
class Item;

/// The persistent object of the game, on which the sequences that screens, state machines and
/// climbs share run, so that they survive a scene load. It shows the chains of unlock notices and
/// the search for an opponent. The other shared operations have a header of their own beside
/// their source, and Tools takes them all in, so that `Tools::UnlockArea` and
/// `ToolsEconomy::UnlockArea` name the same operation: ToolsEconomy, ToolsRewardLadder,
/// ToolsCharacters and ToolsDeviceSongs, whose song analysis runs on this object.
class Tools final : public ModelOnScene<Tools>,
                    public ToolsEconomy,
                    public ToolsRewardLadder,
                    public ToolsCharacters,
                    public ToolsDeviceSongs {
public:
    static void Describe(Engine::TypeBuilder<Tools>& type);

    using Action = std::function<void()>;

    /// Shows a notice for each item in turn, paying gifts as it goes. Replaces a running chain.
    static void CheckAndDisplayUnlockItem(std::vector<std::string> unlockedItems, Action endAction);
    /// Shows a notice for `GameState::_newUnlockArea`, or calls back at once when there is none.
    static void CheckAndDisplayUnlockArea(Action callback);
    /// The search for an opponent, which takes six seconds and then sends "COMPLETE".
    static void OnlineMatchConnecting();
    static void InstantItemGetEffect(Engine::Vec3 pos, FieldItemType type);

    // The screens that show the notices and the search listen to these.

    /// The listener opens the notice, and runs the action when that closes.
    OrbAction<Item*, Action> OnItemNotice;
    OrbAction<Area*, Action> OnAreaNotice;
    /// The three stages of the search for an opponent.
    OrbAction<> OnStartConnecting;
    OrbAction<> OnCompleteConnecting;
    OrbAction<> OnShowRivalShowcase;

private:
    void OnStarted() override;

    void CheckAndDisplayUnlockItemCallback();
    Engine::Sequence OpenUnlockItem(std::string id);
    Engine::Sequence OpenUnlockArea(std::string id);
    Engine::Sequence OnlineMatchConnectingCo(GameState& climb);

    std::vector<std::string> _trophyUnlockItemList;
    Action _trophyUnlockEndAction;
    Action _areaUnlockEndAction;
};

} // namespace OrbPackage::Climbing
