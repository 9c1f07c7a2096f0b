/*
 * Fills the panels shown before a climb from GameState, PlayerState and the saved records, and
 * sends the player on through FsmEntity events. Enabling a panel calls the virtual Show and
 * subscribes UpdateUI to changes of items and of language; UpdateUI calls Show again, so a derived
 * panel changes its content by overriding Show alone. An item slot reports its tap through
 * IEquipSlotSelect to the object it points at, and a UIGameReady answers by opening the matching
 * equipment tab. UIStageGoal works apart from this, putting the mode's place and goal into words.
 */
#include "game/screens/play/ready/UIGameReady.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"

#include <cassert>

namespace OrbPackage::Climbing {

namespace {

// The numbers are handed to _equipmentCategory as they are, so they cannot be renumbered here
// alone. The value 2 is skipped.
enum EquipmentTab { CharacterTab = 0, GloveTab = 1, BoostTab = 3 };

constexpr const char* BoostTipFlag = "boostTip";
constexpr float TipFoldSeconds = 0.2f;
/// The hint cannot be closed sooner, so that a stray tap does not take it away unread.
constexpr float TipReadingSeconds = 2;

void OpenEquipment(EquipmentTab tab)
{
    // Set before the event goes out, so that whatever answers EQUIPMENT finds the tab already
    // chosen.
    GameState::Instance()->_menuVarSub._equipmentCategory.SetValue(tab);
    FsmEntity::SendEvent("EQUIPMENT");
}

int ElevatorMetres()
{
    constexpr int StepsPerMetre = 2;
    // Whole-number division drops an odd step: 401 steps give 200 metres.
    return PrefClimb::Instance()->_infinityElevatorStep / StepsPerMetre;
}

bool IsElevatorOffered(const GameState& game)
{
    // The record of stage 0 holds the best height in Infinity. With an elevator of 400 steps, a
    // best of 200 metres is enough and 199.5 is not.
    return game._gameType == GameType::Infinity &&
           UserData::Instance()->GetStageRecord(game._currentArea->id, 0)._bestHeigh >=
               static_cast<float>(ElevatorMetres());
}

void BuyElevator()
{
    const Costs price{PrefClimb::Instance()->_infinityElevatorCost};
    // A purchase that fails leads to the credit shop and ends here, so the elevator stays unset
    // and the climb does not go on.
    if (!Wallet::Instance()->ConsumeCredit(price))
        return Wallet::Instance()->PopCreditShopModal(price);
    GameCoreState::MarkChanged();
    // Set before CONTINUE is sent, so that the climb it leads to can see the elevator.
    GameState::Instance()->_isElevator = true;
    FsmEntity::SendEvent("CONTINUE");
}

} // namespace

void UIGameReady::Describe(Engine::TypeBuilder<UIGameReady>& type)
{
    type.Base<Component>();
    type.Field("_tAreaName", &UIGameReady::_tAreaName);
    type.Field("_tStage", &UIGameReady::_tStage);
    type.Field("_iCharacter", &UIGameReady::_iCharacter);
    type.Field("_slotGlove", &UIGameReady::_slotGlove);
    type.Field("_slotBoosts", &UIGameReady::_slotBoosts);
    type.Field("_tInfo", &UIGameReady::_tInfo);
    type.Field("elevatorObj", &UIGameReady::_elevatorObj);
    type.Field("_tElevatorHeight", &UIGameReady::_tElevatorHeight);
    type.Field("_oBoostTip", &UIGameReady::_oBoostTip);
    type.Field("_aTip", &UIGameReady::_aTip);
    type.Method("OnButtonSelectCha", &UIGameReady::OnButtonSelectCha);
    type.Method("OnButtonSelectGlove", &UIGameReady::OnButtonSelectGlove);
    type.Method("OnButtonElevator", &UIGameReady::OnButtonElevator);
    type.Method("OnButtonTipClose", &UIGameReady::OnButtonTipClose);
}

// Shows the current state first, since the two events report only later changes. Each subscription
// made here is removed in OnDisabled.
void UIGameReady::OnEnabled()
{
    GameState& game = *GameState::Instance();
    Show(game);
    game._OnSelectedItemChange.Add(this, &UIGameReady::UpdateUI);
    Localization::OnLocalize.Add(this, &UIGameReady::UpdateUI);
    if (_oBoostTip)
        ShowBoostTip();
}

void UIGameReady::OnDisabled()
{
    GameState::Instance()->_OnSelectedItemChange.RemoveAllOf(this);
    Localization::OnLocalize.RemoveAllOf(this);
}

void UIGameReady::UpdateUI()
{
    Show(*GameState::Instance());
}

// Needs an area in the game state and a character on the main climber, as both are used untested.
// The stage caption and the elevator are skipped when the panel has none.
void UIGameReady::Show(const GameState& game)
{
    ShowPlaceName(Localization::Get(game._currentArea->_nameCode));
    // Stages count from 0 and the text keys from 1, so stage 0 is named by "diff1".
    if (_tStage)
        _tStage->SetText(Localization::Get(Engine::Format("diff{0}", game._stageNum + 1)));
    _iCharacter->SetSprite(PlayerState::Main->_character->_showcaseSpr);
    // Follows SetSprite because the size is taken from the new picture; characters may differ in
    // size.
    _iCharacter->SetNativeSize();
    ShowEquipment();
    if (_elevatorObj)
        ShowElevator(game);
}

void UIGameReady::ShowPlaceName(const std::string& name)
{
    if (_tAreaName)
        _tAreaName->SetText(name);
}

void UIGameReady::ShowEquipment()
{
    const PlayerState& player = *PlayerState::Main;
    _slotGlove->Init(player._glove);
    // Rounded up, so a stat of 1.5 opens two slots.
    const int slotCount = Engine::CeilToInt(player.GetFinalStat(EffectType::ItemSlot));
    for (std::size_t i = 0; i < _slotBoosts.size(); ++i) {
        // The index is unsigned and the count signed. With cmp_less a negative count would hide
        // each slot, where a plain comparison would turn it into a huge number and show them.
        _slotBoosts[i]->Owner().SetActive(std::cmp_less(i, slotCount));
        // Hidden slots are filled too. A slot past the end of the carried items gets null and
        // shows its empty look.
        _slotBoosts[i]->Init(i < player._consumable.size() ? player._consumable[i].Get() : nullptr);
    }
    _tInfo->SetText(GetChaInfo(player));
}

void UIGameReady::ShowElevator(const GameState& game)
{
    _elevatorObj->SetActive(IsElevatorOffered(game));
    _tElevatorHeight->SetText(Engine::Format("{0}m", ElevatorMetres()));
}

// The flag is set by closing the hint, not by showing it, so a hint left open comes back the next
// time the panel is enabled.
void UIGameReady::ShowBoostTip()
{
    // Stops a fold still running from an earlier showing before the flag decides afresh.
    _tween.Kill();
    const bool isUnread = Flag::Instance()->GetFlag(BoostTipFlag) == 0;
    _oBoostTip->SetActive(isUnread);
    if (!isUnread)
        return;
    // Counted from the start of the unfolding, so its 0.2 seconds are part of the reading time.
    _tipShowTime = Engine::Clock::Time();
    // Flat at first, so that the tween has a height to unfold from 0 to 1.
    _aTip->SetLocalScale({1, 0, 1});
    _tween = Engine::Tweens::Scale(_aTip, Engine::Coordinate::Y, 1, TipFoldSeconds);
}

void UIGameReady::OnButtonTipClose()
{
    // A tap 1.5 seconds after the hint appeared is ignored; one at 2 seconds closes it.
    if (Engine::Clock::Time() - _tipShowTime < TipReadingSeconds)
        return;
    _tween.Kill();
    // The hint is switched off when the fold ends, since doing it sooner would cut the movement
    // short.
    _tween = Engine::Tweens::Scale(_aTip, Engine::Coordinate::Y, 0, TipFoldSeconds)
                 .OnComplete(Engine::Guarded(this, [this] { _oBoostTip->SetActive(false); }));
    // Stored at once instead of at the end of the fold, so leaving the screen midway still counts
    // as read.
    Flag::Instance()->SetFlag(BoostTipFlag, 1);
    GameCoreState::MarkChanged();
}

bool UIGameReady::IsLive() const
{
    // Asks the Menu on the panel's own object, which must therefore have one.
    return Owner().Get<Menu>()->LifeStep() == MenuLifeStep::Live;
}

void UIGameReady::SelectSlot(UIItemEquipSlot* slot)
{
    // The slot is told by its object's name: one containing "Glove" opens the glove tab, and any
    // other name the boosts. Renaming the object changes where its tap leads.
    const bool isGlove = slot->Owner().Name().find("Glove") != std::string::npos;
    OpenEquipment(isGlove ? GloveTab : BoostTab);
}

void UIGameReady::OnButtonSelectCha()
{
    if (IsLive())
        OpenEquipment(CharacterTab);
}

void UIGameReady::OnButtonSelectGlove()
{
    if (IsLive())
        OpenEquipment(GloveTab);
}

// Makes the offer without charging anything. The price is on the yes button, and BuyElevator runs
// as that button's callback.
void UIGameReady::OnButtonElevator()
{
    if (!IsLive())
        return;
    const PrefClimb& balance = *PrefClimb::Instance();
    const ModalContents offer{
        .message = Engine::Format(Localization::Get("elevatorGame"), ElevatorMetres(),
                                  balance._infinityElevatorScore),
        .yesCaption = Engine::Format("{0} {1}", Localization::Get("yes"),
                                     balance._infinityElevatorCost.ToString(false, true)),
        .noCaption = Localization::Get("no"),
        .yesCallback = BuyElevator,
    };
    ModalNormal::Show(offer, "modalElevator");
}

void UIGameReadyRhythm::Describe(Engine::TypeBuilder<UIGameReadyRhythm>& type)
{
    type.Field("_tReward", &UIGameReadyRhythm::_tReward);
    type.Field("_tGradeReward", &UIGameReadyRhythm::_tGradeReward);
    type.Field("_oFirstClearReward", &UIGameReadyRhythm::_oFirstClearReward);
    type.Field("_tFirstClearReward", &UIGameReadyRhythm::_tFirstClearReward);
}

void UIGameReadyRhythm::Show(const GameState& game)
{
    // The common part comes first, and the rewards are added to it.
    UIGameReady::Show(game);
    assert(game._rhythmStage && "a song's climb has chosen its stage");
    const RhythmStage& stage = *game._rhythmStage;
    _tReward->SetText(
        Engine::Format("<size=70%><sprite name=pC></size>{0:N0}", stage._defaultReward._cost));
    // The labels set how many rewards are read, so the stage needs at least as many grade rewards
    // as there are labels.
    for (std::size_t i = 0; i < _tGradeReward.size(); ++i)
        _tGradeReward[i]->SetText(Engine::Format("{0:N0}", stage._gradeReward.at(i)._cost));

    const StageRecord record =
        UserData::Instance()->GetStageRecord(game._currentArea->id, game._stageNum);
    // A grade of 0 is taken as not yet cleared. The reward is also hidden when its type is Free,
    // though its text is still set below.
    _oFirstClearReward->SetActive(record.Grade() == 0 &&
                                  stage._firstClearReward._type != CostType::Free);
    _tFirstClearReward->SetText(
        Engine::Format("<size=70%><sprite name=pG></size>{0:N0}", stage._firstClearReward._cost));
}

// Does not call the base Show, so the stage caption, the character's picture and the elevator are
// left as they are in the scene.
void UIGameReadyMyMusic::Show(const GameState& game)
{
    ShowPlaceName(game._currentMusicEntity->GetTitle());
    ShowEquipment();
}

namespace {

constexpr float Percent = 100;

// One row of the stat text. The pattern is given two values, and a row without a unit of time
// simply leaves the second out.
struct StatLine {
    EffectType type;
    /// Takes the number, and the word for seconds.
    const char* pattern;
    // Applied after the standard has been taken off: a total of 1.25 over a standard of 1 becomes
    // +25%.
    float factor = 1;
    bool showsTotal = false;
};

// The rows appear in this order, which is not the order of the sprite numbers.
constexpr StatLine BonusLines[] = {
    {EffectType::LengthOfStunTime, "<sprite name=s1> {0:0.##}{1}\n"},
    {EffectType::ResistToShock, "<sprite name=s2> +{0}\n", 1, true},
    {EffectType::LengthOfFeverTime, "<sprite name=s3> +{0:0.##}{1}\n"},
    {EffectType::RatioOfCoin, "<sprite name=s4> +{0:0.##}%\n", Percent},
    {EffectType::RatioOfTrophy, "<sprite name=s7> +{0:0.##}%\n", Percent},
    {EffectType::RatioOfScore, "<sprite name=s5> +{0:0.##}%\n", Percent},
    {EffectType::ItemSlot, "<sprite name=s6> +{0}\n"},
};

} // namespace

// Strength opens the text as a full value, while the rows after it are measured against
// PrefClimb's standard. A climber with standard stats gets the strength line alone.
std::string GetChaInfo(const PlayerState& climber)
{
    std::string text = Engine::Format("<sprite name=s0> {0:0.##}\n",
                                      climber.GetFinalStat(EffectType::Strength) * Percent);
    for (const StatLine& line : BonusLines) {
        const float total = climber.GetFinalStat(line.type);
        const float bonus = total - PrefClimb::Instance()->GetStandardStat(line.type);
        // What is compared is the difference, so ResistToShock too is left out while it is
        // standard, although its line shows the total.
        if (bonus != 0)
            text += Engine::Format(line.pattern, (line.showsTotal ? total : bonus) * line.factor,
                                   Localization::Get("sec"));
    }
    return text;
}

namespace {

using Engine::Format;

std::string StageText(const GameState& game)
{
    // Infinity has no goal height to name, so the best height reached stands in its place.
    if (game._gameType == GameType::Infinity)
        return Format(
            Localization::Get("readyBest"),
            HeightText(UserData::Instance()->GetStageRecord(game._currentArea->id, 0)._bestHeigh));
    const bool hasStages = game._gameType != GameType::OnlineMatch;
    // Steps become metres before they are written. Both patterns are given the height and the
    // stage number counted from 1, so stage 0 reads as 1.
    return Format(Localization::Get(hasStages ? "readyStage" : "readyDuel"),
                  HeightText(static_cast<float>(game.GetGoalStep()) * MetresPerStep),
                  game._stageNum + 1);
}

std::string GoalText(const GameState& game)
{
    // Modes other than Speed need no numbers, and return before _speedStage is read.
    if (game._gameType != GameType::Speed)
        return Localization::Get(game._gameType == GameType::Infinity ? "goalInfinity"
                                                                      : "goalRace");
    // Must hold a time for each of the three medals, which are passed as gold, silver, bronze; the
    // translated pattern relies on that order.
    const std::vector<float>& times = game._speedStage._goalTime;
    return Format(Localization::Get("goalSpeed"), times.at(SpeedStage::Gold),
                  times.at(SpeedStage::Silver), times.at(SpeedStage::Bronze));
}

} // namespace

void UIStageGoal::Describe(Engine::TypeBuilder<UIStageGoal>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_tStage", &UIStageGoal::_tStage);
    type.Field("_tGoal", &UIStageGoal::_tGoal);
}

void UIStageGoal::OnLocalize()
{
    // Both texts are built from the game state at the time of the call, so a stage chosen later
    // shows at the next one.
    const GameState& game = *GameState::Instance();
    _tStage->SetText(StageText(game));
    _tGoal->SetText(GoalText(game));
}

void UIItemEquipSlot::Describe(Engine::TypeBuilder<UIItemEquipSlot>& type)
{
    type.Field("_selectReciever", &UIItemEquipSlot::_selectReciever);
    type.Field("_stateTab", &UIItemEquipSlot::_stateTab);
    type.Field("_iItem", &UIItemEquipSlot::_iItem);
    type.Method("OnButtonSelect", &UIItemEquipSlot::OnButtonSelect);
}

void UIItemEquipSlot::Init(Item* item)
{
    _item = item;
    UpdateUI();
}

void UIItemEquipSlot::UpdateUI()
{
    // Tab 1 is the filled look and tab 0 the empty one. An emptied slot keeps its last sprite, and
    // relies on the empty look to hide it.
    _stateTab.Select(_item ? 1 : 0);
    if (_item)
        _iItem->SetSprite(_item->_showcaseSpr);
}

void UIItemEquipSlot::OnButtonSelect()
{
    // Played before the receiver is looked up, so a slot that reports to nobody still clicks.
    Audio::PlayOneShot("select");
    if (IEquipSlotSelect* receiver = SelectReciever())
        receiver->SelectSlot(this);
}

IEquipSlotSelect* UIItemEquipSlot::SelectReciever() const
{
    // Looks for the interface and not a certain panel, so any component that implements it can
    // take the taps. Null when no object is set.
    return _selectReciever ? _selectReciever->Get<IEquipSlotSelect>() : nullptr;
}

} // namespace OrbPackage::Climbing
