#pragma once

#include "framework/core/Observable.h"
#include "framework/core/data/Model.h"
#include "game/model/FieldItemType.h"
#include "game/model/climb/IPlayerControl.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

class GameState;
class UserData;

/// One climber during a climb: the place where buttons, avatar, rules, wall, cameras and displays
/// meet without knowing each other. The list's first entry is the player; rival n is entry n + 1.
class PlayerState final : public ModelList<PlayerState> {
public:
    static void Describe(Engine::TypeBuilder<PlayerState>& type);

    void Init() override;

    /// These two give back to the stock the consumables for which the new equipment has no slot.
    void UseCharacter(const std::string& itemId);
    void UseGlove(const std::string& itemId);
    /// Carries a consumable, once. With `useIInventory` it is taken from the player's stock, and
    /// not carried when there is none.
    void UseConsumableItem(const std::string& itemId, bool useIInventory);
    bool HasConsumableItem(const std::string& itemId) const;
    /// Wears the record's character and glove, and carries again the boosts that it saved. What
    /// has no slot or is no longer in the catalogue goes back to the stock.
    void ResumeOutfit(UserData& record);
    /// The ids of the carried boosts, as the record saves them.
    std::vector<std::string> CarriedIds() const;

    /// With character, gloves, carried consumables and every running time boost.
    float GetFinalStat(EffectType type) const;
    /// Fixes `_finalStat` for the climb; GameStart reads it.
    void SnapEffectStructOfFinalStat();

    int FeverCombo() const { return _feverCombo.Value(); }
    /// Also moves `_feverModeStep`, when a threshold is crossed.
    void SetFeverCombo(int combo);

    /// The avatar's body; null while there is no avatar.
    Engine::SceneObject* Body() const
    {
        return _playerControl ? _playerControl->GetBodyTransform() : nullptr;
    }

    void GameReady();
    void GameStart();

    /// The one door of the climbing buttons, for a person's taps and a computer's alike. A press
    /// reaches `OnButtonTouched` only in the play window (from `GameStart` to "CLEAR" or
    /// "GAMEOVER"), while the avatar takes input and the climber is neither stunned nor blocked.
    /// The receivers of the event check none of this again. A pause is not checked here: its
    /// screen covers the buttons, and a tip that pauses leaves uncovered the one that it points at.
    void Press(int code, const GameState& climb) const;
    bool TakesPress(const GameState& climb) const;

    static inline Engine::Handle<PlayerState> Main;

    Engine::Handle<Character> _character;
    Engine::Handle<Glove> _glove;
    /// In slot order.
    std::vector<Engine::Handle<Consumable>> _consumable;
    EffectStruct _finalStat;
    /// How far to the side a rival's holds and landing lie.
    float _xOffset = 0;
    /// Set by the avatar for as long as it is in the scene.
    Engine::Handle<IPlayerControl> _playerControl;

    /// Stunned after a miss or a shock.
    ObservableBool _isInMissDelay;
    ObservableBool _isFallState;
    bool _isRetired = false;
    bool _userInputIsBlocked = false;
    /// Metres.
    ObservableFloat _climbHeigh;
    ObservableInt _score;
    ObservableInt _combo;
    ObservableInt _feverModeStep;
    ObservableInt _feverCombo;
    ObservableFloat _power;
    /// The index of the hold reached.
    ObservableInt _playerUpStep;
    /// Shocks that can still be absorbed.
    ObservableInt _resistToShock;
    ObservableInt _maxCombo;
    ObservableInt _judgePerfect;
    ObservableInt _judgeGood;
    ObservableInt _judgeMiss;

    /// 1 for a straight step and 2 for a switch; in a song, the lane.
    OrbAction<int> OnButtonTouched;
    /// Whether a step succeeded, and the seconds since the last press or from the note.
    OrbAction<bool, float> OnUpHolderEvent;
    OrbAction<FieldItemType> OnPlayerGetItem;
    OrbAction<> OnPlayerGetShock;
    OrbAction<> OnPlayerIsRetire;
    /// A continue was paid for.
    OrbAction<> OnPlayerRetry;

private:
    std::vector<const Item*> ActiveItems() const;
    void TrimConsumables();
};

} // namespace OrbPackage::Climbing
