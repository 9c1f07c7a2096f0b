#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/data/Pref.h"
#include "framework/core/meta/Mission.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/items/EffectOption.h"

namespace OrbPackage::Climbing {

/// The game's balance values. All are authored and none is stored. Times are in seconds, intervals
/// in steps, and power in the unit of strength.
class PrefClimb final : public Pref<PrefClimb> {
public:
    /// Stands for a training step beyond the highest.
    static constexpr float NoFurtherUpgrade = -100;

    /// The training tables. Entry k of a stat's values is its whole bonus after k + 1 steps, and
    /// entry k of its costs the price of that step.
    struct EffectUpgradeValue {
        static void Describe(Engine::TypeBuilder<EffectUpgradeValue>& type);

        /// Both are empty for None.
        const std::vector<float>& GetUpgradeValueList(EffectType type) const;
        const std::vector<Cost>& GetUpgradeCostList(EffectType type) const;
        /// NoFurtherUpgrade past the end.
        float GetUpgradeValue(EffectType type, int upgradeStep) const;
        /// Not available past the end.
        Cost GetUpgradeCost(EffectType type, int upgradeStep) const;
        int GetMaxUpgradeStep(EffectType type) const;

        std::vector<float> _strength;
        std::vector<float> _lengthOfStunTime;
        std::vector<float> _resistToShock;
        std::vector<float> _lengthOfFeverTime;
        std::vector<float> _ratioOfCoin;
        std::vector<float> _ratioOfTrophy;
        std::vector<float> _ratioOfScore;
        std::vector<float> _itemSlot;
        std::vector<Cost> _strengthCost;
        std::vector<Cost> _lengthOfStunTimeCost;
        std::vector<Cost> _resistToShockCost;
        std::vector<Cost> _lengthOfFeverTimeCost;
        std::vector<Cost> _ratioOfCoinCost;
        std::vector<Cost> _ratioOfTrophyCost;
        std::vector<Cost> _ratioOfScoreCost;
        std::vector<Cost> _itemSlotCost;
    };

    static void Describe(Engine::TypeBuilder<PrefClimb>& type);

    /// A climber's stat before any item; 0 for None.
    float GetStandardStat(EffectType type) const;
    /// What a Perfect in a song is multiplied by: the last entry of `comboScoreBonus` reached.
    float ComboMultiplier(int combo) const;

    /// Icons that screens look up by name.
    Engine::Handle<Engine::SpriteAtlas> _atlas;

    // The standard stats: see EffectStruct.
    float _strength = 0;
    float _lengthOfStunTime = 0;
    float _resistToShock = 0;
    float _lengthOfFeverTime = 0;
    float _lengthOfCoinFeverTime = 0;
    float _ratioOfCoin = 0;
    float _ratioOfTrophy = 0;
    float _ratioOfScore = 0;
    float _itemSlot = 0;

    /// A step is Perfect when it comes this soon after the press before.
    float _perfectJudgeTime = 0.3f;
    /// A tap is Perfect when it is this near to its note.
    float _perfectJudgeTimeRythm = 0.3f;
    /// Lost each second.
    float _powDecreaseSpeed = 0;
    /// Gained by a step.
    float _powIncreaseCorrect = 0;
    float _powItemAdd = 0;
    int _powItemInterval = 0;
    /// The fever combo at which each stage of fever begins.
    std::vector<int> _feverModeReqStep;
    int _powItemIntervalInRhythm = 0;
    int _maxAccessoryNum = 0;
    int _coinItemAdd = 0;
    int _coinItemInterval = 0;
    int _coinItemIntervalInRhythm = 0;
    int _trophyItemAdd = 0;
    int _trophyItemInterval = 0;
    int _trophyItemOnCheckPoint = 0;
    /// Lost by a miss, a shock or a broken hold.
    float _missPanaltyPower = 0;
    /// How far below the hold that ends a fall may lie.
    Range _playerFallDist;

    /// Steps between checkpoints.
    int _infinityLimitPeriod = 100;
    float _infinityLimitBlockPassDelay = 2;
    int _itemFeverInterval = 150;
    /// How long before its end a fever says so.
    float _feverEndMessageTime = 0.5f;

    std::vector<Cost> _onlineMatchFee;
    std::vector<Engine::Handle<Engine::SceneObject>> _onlineMatchFeeShowcase;
    /// Steps that each higher fee adds to the duel.
    int _addDistPerGameFeeIncrease = 0;

    float _rockFallWarnDist = 0;
    /// The least time between two rocks of a race.
    float _rockThrowMinInerval = 0;
    float _crackedHolderDestroyTime = 0;

    std::vector<std::string> _rhythmPreOpenArea;
    /// The advertisement ladder: see RewardRung.
    std::vector<RewardParamPack> _videoAdReward;
    Cost _continueCost;
    /// The score bonus for a combo in a song.
    std::vector<Range> comboScoreBonus;

    // The head start that can be bought in Infinity.
    int _infinityElevatorScore = 114000;
    int _infinityElevatorStep = 600;
    Cost _infinityElevatorCost;

    std::vector<RandomReward> _luckyWheelReward;
    int _luckyWheelRechargePerDay = 0;
    int _luckWheelRewardAdRechargePerDay = 0;
    std::vector<RandomReward> _randomBoxReward;
    int _randomBoxRechargePerDay = 0;
    int _randomBoxRewardAdRechargePerDay = 0;
    EffectUpgradeValue _effectUpgradeValue;
};

} // namespace OrbPackage::Climbing
