/*
 * Carries one climber's equipment, boosts and running values through a climb. Equipment changes
 * end in TrimConsumables, which returns boosts without a slot to the stock. Effects are drawn from
 * ActiveItems, either afresh by GetFinalStat or fixed in _finalStat by
 * SnapEffectStructOfFinalStat, which has to run before GameStart. GameReady clears the counts,
 * GameStart sets power and shock resistance, and from then on Press lets button codes through to
 * the listeners of OnButtonTouched.
 */
#include "game/model/player/PlayerState.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/Timer.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

// GameStart lifts a weaker climber to this: a strength of 0.2 starts with a power of 0.5, while
// 0.8 stays 0.8.
constexpr float LeastStartingPower = 0.5f;

} // namespace

void PlayerState::Describe(Engine::TypeBuilder<PlayerState>& type)
{
    type.Static("Main", &Main);
    type.Field("_character", &PlayerState::_character);
    type.Field("_glove", &PlayerState::_glove);
    type.Field("_xOffset", &PlayerState::_xOffset);
    type.State("_consumable", &PlayerState::_consumable);
    type.State("_finalStat", &PlayerState::_finalStat);
    type.State("_isInMissDelay", &PlayerState::_isInMissDelay);
    type.State("_isFallState", &PlayerState::_isFallState);
    type.State("_isRetired", &PlayerState::_isRetired);
    type.State("_userInputIsBlocked", &PlayerState::_userInputIsBlocked);
    type.State("_climbHeigh", &PlayerState::_climbHeigh);
    type.State("_score", &PlayerState::_score);
    type.State("_combo", &PlayerState::_combo);
    type.State("_feverModeStep", &PlayerState::_feverModeStep);
    type.State("_feverCombo", &PlayerState::_feverCombo);
    type.State("_power", &PlayerState::_power);
    type.State("_playerUpStep", &PlayerState::_playerUpStep);
    type.State("_resistToShock", &PlayerState::_resistToShock);
    type.State("_maxCombo", &PlayerState::_maxCombo);
    type.State("_judgePerfect", &PlayerState::_judgePerfect);
    type.State("_judgeGood", &PlayerState::_judgeGood);
    type.State("_judgeMiss", &PlayerState::_judgeMiss);
}

void PlayerState::Init()
{
    ModelList::Init();
    // Main is null when there are no climbers, so its users have to check it first.
    Main = list.empty() ? nullptr : list.front().Get();
}

void PlayerState::UseCharacter(const std::string& itemId)
{
    _character = Item::Find<Character>(itemId);
    TrimConsumables();
}

void PlayerState::UseGlove(const std::string& itemId)
{
    _glove = Item::Find<Glove>(itemId);
    TrimConsumables();
}

void PlayerState::TrimConsumables()
{
    // What no longer has a slot goes back to the stock, the last carried first.
    const int slots = std::max(0, static_cast<int>(GetFinalStat(EffectType::ItemSlot)));
    // The slot count was cut to a whole number, and below zero it counts as none: 2.7 gives 2
    // slots, so of four boosts the fourth and then the third are dropped.
    while (std::ssize(_consumable) > slots) {
        // An entry whose item is gone is removed with nothing to give back.
        if (const Consumable* dropped = _consumable.back())
            UserData::Instance()->AppendToInventory(dropped->id, 1);
        _consumable.pop_back();
    }
}

void PlayerState::UseConsumableItem(const std::string& itemId, bool useIInventory)
{
    auto* consumable = Item::Find<Consumable>(itemId);
    // Checked before the stock is touched, so an unknown item or one already carried uses nothing
    // up.
    if (!consumable || HasConsumableItem(itemId))
        return;
    if (useIInventory && !UserData::Instance()->RemoveFromInventory(itemId, 1))
        return;
    _consumable.emplace_back(consumable);
}

bool PlayerState::HasConsumableItem(const std::string& itemId) const
{
    return std::ranges::any_of(_consumable,
                               [&](const Consumable* carried) { return carried->id == itemId; });
}

void PlayerState::ResumeOutfit(UserData& record)
{
    _character = Item::Find<Character>(record._character.Value());
    _glove = Item::Find<Glove>(record._glove.Value());
    _consumable.clear();
    for (const std::string& id : record._carriedBoosts) {
        auto* boost = Item::Find<Consumable>(id);
        // Timed boosts and repeats are not carried. If the record lists A, A and a timed B, the
        // first A is carried, and the second A and B go to the stock.
        if (boost && !boost->_isTimerItem && !HasConsumableItem(id))
            _consumable.emplace_back(boost);
        else
            record.AppendToInventory(id, 1);
    }
    // Trimming waits until the character, glove and boosts are all in place, because the number of
    // slots is worked out from them together.
    TrimConsumables();
}

std::vector<std::string> PlayerState::CarriedIds() const
{
    std::vector<std::string> ids;
    for (const Consumable* boost : _consumable)
        if (boost)
            ids.push_back(boost->id);
    return ids;
}

std::vector<const Item*> PlayerState::ActiveItems() const
{
    // An empty character or glove puts a null in the list, so whatever reads it must allow for
    // one.
    std::vector<const Item*> items{_character.Get(), _glove.Get()};
    items.insert(items.end(), _consumable.begin(), _consumable.end());
    // A timed boost counts while its timer is valid, without being in _consumable.
    for (Item* boost : Item::timeConsumableList)
        if (Timer::GetTimerEntity(boost->As<Consumable>()->_timerId).isValidate)
            items.push_back(boost);
    return items;
}

float PlayerState::GetFinalStat(EffectType type) const
{
    // Worked out again at each call, so it follows a change of items at once, while _finalStat
    // stays as it was last fixed.
    return GameState::GetEffectMagnitude(ActiveItems(), type);
}

void PlayerState::SnapEffectStructOfFinalStat()
{
    _finalStat = GameState::GetEffectStruct(ActiveItems());
}

void PlayerState::SetFeverCombo(int combo)
{
    const std::vector<int>& thresholds = PrefClimb::Instance()->_feverModeReqStep;
    // The step is the number of thresholds reached, which needs them in ascending order. With 10,
    // 20 and 30, a combo of 9 gives step 0 and a combo of 20 gives step 2.
    const auto unreached = std::ranges::find_if(thresholds, [combo](int at) { return at > combo; });
    const auto step = static_cast<int>(unreached - thresholds.begin());
    // The step moves before the combo, so whoever reacts to _feverCombo already finds the new
    // step.
    if (step != _feverModeStep.Value())
        _feverModeStep.SetValue(step);
    _feverCombo.SetValue(combo);
}

void PlayerState::GameReady()
{
    _userInputIsBlocked = false;
    _score.SetValue(0);
    _combo.SetValue(0);
    _feverCombo.SetValue(0);
    _climbHeigh.SetValue(0);
    _playerUpStep.SetValue(0);
    _maxCombo.SetValue(0);
    _judgeMiss.SetValue(0);
    _judgeGood.SetValue(0);
    _judgePerfect.SetValue(0);
}

void PlayerState::GameStart()
{
    _userInputIsBlocked = false;
    _power.SetValue(std::max(LeastStartingPower, _finalStat.strength));
    // The fraction is dropped: a resistance of 1.9 absorbs one shock.
    _resistToShock.SetValue(static_cast<int>(_finalStat.resistToShock));
    _isInMissDelay.SetValue(false);
    _isFallState.SetValue(false);
}

bool PlayerState::TakesPress(const GameState& climb) const
{
    const bool isPlayWindow = climb._isPlaying.Value() && !climb._isGameEnd;
    // With no avatar in the scene, no press is taken.
    const bool avatarTakesInput = _playerControl && _playerControl->CurrentPlay();
    return isPlayWindow && avatarTakesInput && !_isInMissDelay.Value() && !_userInputIsBlocked;
}

void PlayerState::Press(int code, const GameState& climb) const
{
    if (TakesPress(climb))
        OnButtonTouched.Raise(code);
}

} // namespace OrbPackage::Climbing
