#pragma once

#include "engine/scene/Sequence.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/screens/play/results/ResultPage.h"

namespace OrbPackage::Climbing {

class GameState;

/// The result page of every mode but MyMusic. The first time that it opens it counts the gains up,
/// and then walks the chain of notices. It sits on its screen's object.
class UIGameResultDetail final : public ResultPage, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultDetail>& type);

    void UpdateUI(const GameState& game);
    void UpdateCoinDoubleBtn(int count);
    /// Offers an advertisement, after which the player holds three times the climb's coins.
    void OnButtonCoinDouble();
    void ActionCoinDouble(bool isSuccess);
    /// Turns to the ranks.
    void OnButtonNext();
    void OnBackEvent() override;

    // The chain, in order. A link with nothing to show goes on to the next.
    void CheckFirstClear();
    void CheckAndDisplayTripleAReward();
    void CheckAndDisplayTripleSReward();
    void CheckAndDisplayUnlockChallenge();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowTitle(const GameState& game);
    void ShowAreaBonus(const GameState& game);
    void ShowGains(const GameState& game);
    Engine::Sequence CountUp();
    std::function<void()> Then(void (UIGameResultDetail::*link)());

    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::Label> _tCoin;
    Engine::Handle<Engine::SceneObject> _aTrophy;
    Engine::Handle<Engine::SceneObject> _aCoin;
    Engine::Handle<Engine::SceneObject> _aNoReward;
    Engine::Handle<Engine::SceneObject> _oBtnCoinDouble;
    /// Hidden on opening; the screen's animation brings it back.
    Engine::Handle<Engine::SceneObject> _oBtnNext;
    /// Speed, Infinity, Match, OnlineMatch, Rhythm.
    TabSelectValue _gameDetailTab;
    /// Coins, trophies.
    TabSelectValue _bonusTab;
    Engine::Handle<Engine::Label> _tBonusCoin;
    Engine::Handle<Engine::Label> _tBOnusTrophy;

    bool _isAlreadyOpened = false;
    bool _isWaitingForAd = false;
};

} // namespace OrbPackage::Climbing
