#include "game/screens/play/ready/UIGameReady.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/ready/StatSummary.h"

namespace OrbPackage::Climbing {
namespace {

enum EquipmentTab { CharacterTab = 0, GloveTab = 1, BoostTab = 3 };

constexpr const char* BoostTipFlag = "boostTip";
constexpr float TipFoldSeconds = 0.2f;
/// The hint cannot be closed sooner, so that a stray tap does not take it away unread.
constexpr float TipReadingSeconds = 2;

void OpenEquipment(EquipmentTab tab)
{
    GameState::Instance()->_menuVarSub._equipmentCategory.SetValue(tab);
    FsmEntity::SendEvent("EQUIPMENT");
}

int ElevatorMetres()
{
    constexpr int StepsPerMetre = 2;
    return PrefClimb::Instance()->_infinityElevatorStep / StepsPerMetre;
}

bool IsElevatorOffered()
{
    const GameState& game = *GameState::Instance();
    return game._gameType == GameType::Infinity &&
           UserData::Instance()->GetStageRecord(game._currentArea->id, 0)._bestHeigh >=
               static_cast<float>(ElevatorMetres());
}

void BuyElevator()
{
    const Costs price{PrefClimb::Instance()->_infinityElevatorCost};
    if (!Wallet::Instance()->ConsumeCredit(price))
        return Wallet::Instance()->PopCreditShopModal(price);
    GameCoreState::MarkChanged();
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

void UIGameReady::OnEnabled()
{
    UpdateUI();
    GameState::Instance()->_OnSelectedItemChange.Add(this, &UIGameReady::UpdateUI);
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
    const GameState& game = *GameState::Instance();
    ShowPlaceName(Localization::Get(game._currentArea->_nameCode));
    if (_tStage)
        _tStage->SetText(Localization::Get(Engine::Format("diff{0}", game._stageNum + 1)));
    _iCharacter->SetSprite(PlayerState::Main->_character->_showcaseSpr);
    _iCharacter->SetNativeSize();
    ShowEquipment();
    if (_elevatorObj)
        ShowElevator();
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
    const int slotCount = Engine::CeilToInt(player.GetFinalStat(EffectType::ItemSlot));
    for (std::size_t i = 0; i < _slotBoosts.size(); ++i) {
        _slotBoosts[i]->Owner().SetActive(std::cmp_less(i, slotCount));
        _slotBoosts[i]->Init(i < player._consumable.size() ? player._consumable[i].Get() : nullptr);
    }
    _tInfo->SetText(GetChaInfo(player));
}

void UIGameReady::ShowElevator()
{
    _elevatorObj->SetActive(IsElevatorOffered());
    _tElevatorHeight->SetText(Engine::Format("{0}m", ElevatorMetres()));
}

void UIGameReady::ShowBoostTip()
{
    _tween.Kill();
    const bool isUnread = Flag::Instance()->GetFlag(BoostTipFlag) == 0;
    _oBoostTip->SetActive(isUnread);
    if (!isUnread)
        return;
    _tipShowTime = Engine::Clock::Time();
    _aTip->SetLocalScale({1, 0, 1});
    _tween = Engine::Tweens::Scale(_aTip, Engine::Coordinate::Y, 1, TipFoldSeconds);
}

void UIGameReady::OnButtonTipClose()
{
    if (Engine::Clock::Time() - _tipShowTime < TipReadingSeconds)
        return;
    _tween.Kill();
    _tween = Engine::Tweens::Scale(_aTip, Engine::Coordinate::Y, 0, TipFoldSeconds)
                 .OnComplete(Engine::Guarded(this, [this] { _oBoostTip->SetActive(false); }));
    Flag::Instance()->SetFlag(BoostTipFlag, 1);
    GameCoreState::MarkChanged();
}

bool UIGameReady::IsLive() const
{
    return Owner().Get<Menu>()->LifeStep() == MenuLifeStep::Live;
}

void UIGameReady::SelectSlot(UIItemEquipSlot* slot)
{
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

} // namespace OrbPackage::Climbing
