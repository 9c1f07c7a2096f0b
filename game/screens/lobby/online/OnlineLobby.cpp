/*
 * Runs the choice of place and entry fee for an online match, the payment, the choice of a
 * computer rival and the two small screens that pick a place or a fee directly. The user record
 * holds both choices, and the match screen listens to them, so a write from any of the screens
 * refreshes it. Places are stored as indices into Area::onlineMatchList, whereas _areaArrayIndex
 * is a position among those offered. Start pays, picks the rival and sends the event; the
 * connecting events from Tools then lock the screen and reveal the rival.
 */
#include "game/screens/lobby/online/OnlineLobby.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/Tools.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/Purchase.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/play/rig/CharComp.h"
#include "game/play/rig/ToolsCharacters.h"
#include "game/screens/PMControl.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/online/OnlineShowcases.h"

namespace OrbPackage::Climbing {

namespace {

Engine::Sprite* GradeSprite(const std::string& name)
{
    return PrefClimb::Instance()->_atlas->Get(name);
}

/// Pictures keep the size of their card, whatever the sprite's own.
void ShowSprite(Engine::Image& image, Engine::Sprite* sprite)
{
    image.SetSprite(sprite);
}

/// An opponent with a picture of its own shows it; the computer's rivals, who have none, show
/// the climber that they race with.
Engine::Sprite* RivalPicture(const AIPlayerInfo& rival)
{
    if (!rival._icon.empty())
        return GameServiceManager::Instance()->GetProfileIcon(rival._icon);
    // A rival whose character is not found or has no showcase picture gets the profile icon for an
    // empty name.
    const Item* character = Item::Find(rival._charId);
    return character && character->_showcaseSpr
               ? character->_showcaseSpr.Get()
               : GameServiceManager::Instance()->GetProfileIcon("");
}

} // namespace

void UISelectOnlineMatch::UIPlayerInfo::Describe(Engine::TypeBuilder<UIPlayerInfo>& type)
{
    type.Field("_tName", &UIPlayerInfo::_tName);
    type.Field("_iProfile", &UIPlayerInfo::_iProfile);
    type.Field("_iGrade", &UIPlayerInfo::_iGrade);
}

void UISelectOnlineMatch::Describe(Engine::TypeBuilder<UISelectOnlineMatch>& type)
{
    type.Field("_tAreaName", &UISelectOnlineMatch::_tAreaName);
    type.Field("_aGameFee", &UISelectOnlineMatch::_aGameFee);
    type.Field("_tGameFee", &UISelectOnlineMatch::_tGameFee);
    type.Field("_btnAreaNext", &UISelectOnlineMatch::_btnAreaNext);
    type.Field("_btnAreaPrev", &UISelectOnlineMatch::_btnAreaPrev);
    type.Field("_btnGameFeeNext", &UISelectOnlineMatch::_btnGameFeeNext);
    type.Field("_btnGameFeePrev", &UISelectOnlineMatch::_btnGameFeePrev);
    type.Field("_btnStart", &UISelectOnlineMatch::_btnStart);
    type.Field("_bottomTab", &UISelectOnlineMatch::_bottomTab);
    type.Field("_rivalProfilAim", &UISelectOnlineMatch::_rivalProfilAim);
    type.Field("_playerInfo", &UISelectOnlineMatch::_playerInfo);
    type.Field("_anonymousProfile", &UISelectOnlineMatch::_anonymousProfile);
    type.Field("_rivalNames", &UISelectOnlineMatch::_rivalNames);
    type.State("_connectingStart", &UISelectOnlineMatch::_connectingStart);
    type.Method("OnButtonAreaNext", &UISelectOnlineMatch::OnButtonAreaNext);
    type.Method("OnButtonAreaPrev", &UISelectOnlineMatch::OnButtonAreaPrev);
    type.Method("OnButtonGameFeeUp", &UISelectOnlineMatch::OnButtonGameFeeUp);
    type.Method("OnButtonGameFeeDown", &UISelectOnlineMatch::OnButtonGameFeeDown);
    type.Method("OnButtonStart", &UISelectOnlineMatch::OnButtonStart);
    type.Method("OnButtonEquipCha", &UISelectOnlineMatch::OnButtonEquipCha);
    type.Method("OnBackEvent", &UISelectOnlineMatch::OnBackEvent);
}

// Lists the open places as indices into Area::onlineMatchList, where endless ones begin at
// InfinityOffset. If that offset were 10, with 12 areas, a highest raced index of 2 and a highest
// endless index of 5, the result would be 0, 1, 2, 10, 11. A highest index of -1 adds nothing for
// its kind.
std::vector<int> UISelectOnlineMatch::AvailableAreas()
{
    const UserData& record = *UserData::Instance();
    const int raced = std::max(record.GetAvailableAreaMaxIndex(GameType::Speed),
                               record.GetAvailableAreaMaxIndex(GameType::Match));
    const int endless = record.GetAvailableAreaMaxIndex(GameType::Infinity);
    const int areas = static_cast<int>(Area::onlineMatchList.size());
    std::vector<int> offered;
    for (int i = 0; i <= raced && i < InfinityOffset; ++i)
        offered.push_back(i);
    for (int j = 0; j <= endless && InfinityOffset + j < areas; ++j)
        offered.push_back(InfinityOffset + j);
    // The first loop is bounded by the offset and not by the length of the list, so indices past a
    // shorter list are dropped here.
    std::erase_if(offered, [areas](int index) { return index >= areas; });
    return offered;
}

// The last licence in the list decides, not the largest number, so the list has to be in ascending
// order. Without a licence the result is 0.
int UISelectOnlineMatch::TopFeeStep()
{
    int top = 0;
    for (Item* item : Item::gradeLicenseList)
        if (const auto* license = item->As<GradeLicense>())
            top = license->_licenseNum;
    return top;
}

// Keeps the stored step within the fee list: with five fees, a stored 9 counts as 4. The list
// needs at least one fee, since the upper bound would otherwise lie below the lower one.
int UISelectOnlineMatch::FeeStep()
{
    const int steps = static_cast<int>(PrefClimb::Instance()->_onlineMatchFee.size());
    return std::clamp(UserData::Instance()->_recentOnlineMatchFeeIndex.Value(), 0, steps - 1);
}

void UISelectOnlineMatch::OnEnabled()
{
    Singleton::OnEnabled();
    if (!UserData::Instance())
        return;
    _connectingStart = false;
    EnableBtn(true);
    _bottomTab.Select(0);
    // First of the updates, because the others read the offered places and the position that it
    // sets.
    UpdateAvailableArea();
    UpdateProfile();
    UpdateGameFee();
    UpdateArea();
    if (Tools* tools = Tools::Instance()) {
        tools->OnStartConnecting.Add(this, &UISelectOnlineMatch::StartConnecting);
        tools->OnCompleteConnecting.Add(this, &UISelectOnlineMatch::CompleteConnecting);
    }
    UserData& record = *UserData::Instance();
    // Added after the first updates, so that a correction of the record made by
    // UpdateAvailableArea does not start a second round.
    record._recentOnlineMatchIndex.Add(this, &UISelectOnlineMatch::OnChoiceChange);
    record._recentOnlineMatchFeeIndex.Add(this, &UISelectOnlineMatch::OnChoiceChange);
}

// Serves both choices and reads them anew, so the argument is not needed. If UpdateAvailableArea
// corrects the place, this runs again from within; the corrected place is then found, and the
// nesting ends.
void UISelectOnlineMatch::OnChoiceChange(int)
{
    UpdateAvailableArea();
    UpdateArea();
    UpdateGameFee();
}

void UISelectOnlineMatch::OnDisabled()
{
    if (Tools* tools = Tools::Instance()) {
        tools->OnStartConnecting.Remove(this, &UISelectOnlineMatch::StartConnecting);
        tools->OnCompleteConnecting.Remove(this, &UISelectOnlineMatch::CompleteConnecting);
    }
    // The record may be gone already, so it is tested before the handlers are removed.
    if (UserData* record = UserData::Instance()) {
        record->_recentOnlineMatchIndex.Remove(this, &UISelectOnlineMatch::OnChoiceChange);
        record->_recentOnlineMatchFeeIndex.Remove(this, &UISelectOnlineMatch::OnChoiceChange);
    }
    Singleton::OnDisabled();
}

// Shows or hides the four arrow buttons. Whether a visible arrow can be pressed is set separately,
// in UpdateArea and UpdateGameFee.
void UISelectOnlineMatch::EnableBtn(bool isEnable)
{
    for (Engine::Button* button :
         {_btnAreaNext.Get(), _btnAreaPrev.Get(), _btnGameFeeNext.Get(), _btnGameFeePrev.Get()})
        if (button)
            button->Owner().SetActive(isEnable);
}

// Turns the stored index into a position. With 0, 1, 2, 10, 11 offered, a stored 10 gives position
// 3, while a stored 7 gives position 0 and changes the record to 0.
void UISelectOnlineMatch::UpdateAvailableArea()
{
    _availableAreaIndex = AvailableAreas();
    ObservableInt& recent = UserData::Instance()->_recentOnlineMatchIndex;
    const auto found = std::ranges::find(_availableAreaIndex, recent.Value());
    // Has its value before the record is written below, since that write can call OnChoiceChange.
    _areaArrayIndex = 0;
    if (found != _availableAreaIndex.end())
        _areaArrayIndex = static_cast<int>(found - _availableAreaIndex.begin());
    // The place shown is the one that is paid for and climbed.
    else if (!_availableAreaIndex.empty())
        recent.SetValue(_availableAreaIndex.front());
}

void UISelectOnlineMatch::UpdateArea()
{
    const bool hasArea = !_availableAreaIndex.empty();
    if (hasArea)
        _tAreaName->SetText(Localization::Get(
            Area::onlineMatchList.at(_availableAreaIndex.at(_areaArrayIndex))->_nameCode));
    // The signed size matters: with nothing offered this compares 0 with -1 and turns the arrow
    // off, where an unsigned size would wrap round.
    _btnAreaNext->SetInteractable(_areaArrayIndex < std::ssize(_availableAreaIndex) - 1);
    _btnAreaPrev->SetInteractable(_areaArrayIndex > 0);
    if (_btnStart)
        _btnStart->SetInteractable(hasArea);
    ShowCaption();
}

// A step past either end leaves the choice as it is. The record gets the index of the place and
// not the position.
void UISelectOnlineMatch::StepArea(int step)
{
    const int next = _areaArrayIndex + step;
    if (next >= 0 && next < std::ssize(_availableAreaIndex)) {
        _areaArrayIndex = next;
        UserData::Instance()->_recentOnlineMatchIndex.SetValue(_availableAreaIndex[next]);
    }
    UpdateArea();
}

// Fills in the grade of the player's card. The rival's card is set to unknown until
// CompleteConnecting replaces it.
void UISelectOnlineMatch::UpdateProfile()
{
    UIPlayerInfo& player = _playerInfo.at(0);
    // The number is padded to two digits, so grade 3 asks for "uGrd-03".
    ShowSprite(*player._iGrade, GradeSprite(Engine::Format(
                                    "uGrd-{0:00}", UserData::Instance()->_playerGrade.Value())));
    UIPlayerInfo& rival = _playerInfo.at(1);
    rival._tName->SetText("???");
    ShowSprite(*rival._iProfile, _anonymousProfile);
    ShowSprite(*rival._iGrade, GradeSprite("uGrd-q"));
}

void UISelectOnlineMatch::UpdateGameFee()
{
    const PrefClimb& balance = *PrefClimb::Instance();
    const int fee = FeeStep();
    // The showcase list may be shorter than the fee list; the picture is then left as it was.
    if (fee < std::ssize(balance._onlineMatchFeeShowcase))
        TransformExtension::FillObject(_aGameFee, balance._onlineMatchFeeShowcase[fee], false);
    _tGameFee->SetText(Engine::Format("{0} {1}", Localization::Get("gameFee"),
                                      balance._onlineMatchFee.at(fee).ToString(true, true)));
    // Follows the top licence and not the player's grade, so that a press beyond the grade still
    // arrives and can be answered with a message.
    _btnGameFeeNext->SetInteractable(fee < TopFeeStep());
    _btnGameFeePrev->SetInteractable(fee > 0);
    ShowCaption();
}

void UISelectOnlineMatch::ShowCaption() const
{
    // The goal and the fee follow both choices.
    if (!_availableAreaIndex.empty())
        PMControl::DisplayOnlineMatchStageInfo(*GameState::Instance());
}

// A step up needs a grade above the current step. At grade 2 with a top step of 5, step 1 goes to
// 2, and the next press shows the message. A player at the top grade gets no message.
void UISelectOnlineMatch::OnButtonGameFeeUp()
{
    const int fee = FeeStep();
    const int grade = UserData::Instance()->_playerGrade.Value();
    const int last = static_cast<int>(PrefClimb::Instance()->_onlineMatchFee.size()) - 1;
    if (fee < grade && fee < last)
        UserData::Instance()->_recentOnlineMatchFeeIndex.SetValue(fee + 1);
    else if (grade < TopFeeStep())
        ToasterMessage::PopMessage(Localization::Get("notAvailableOfGrade"));
    UpdateGameFee();
}

void UISelectOnlineMatch::OnButtonGameFeeDown()
{
    const int fee = FeeStep();
    if (fee > 0)
        UserData::Instance()->_recentOnlineMatchFeeIndex.SetValue(fee - 1);
    UpdateGameFee();
}

// Refuses at once without a connection. The rest runs through Purchase, and the event is sent only
// if the result is Paid.
void UISelectOnlineMatch::OnButtonStart()
{
    if (!Engine::Device::Current().IsOnline())
        return Choosing::Refuse("noConnect", "checkConnect");
    const UserData& record = *UserData::Instance();
    // Captured by value below, so the place that is checked is the one that is granted, even if
    // the record changes in between.
    const int areaIndex = record._recentOnlineMatchIndex.Value();
    const Purchase entry{
        .price = {PrefClimb::Instance()->_onlineMatchFee.at(FeeStep())},
        .stillAllowed =
            [this, areaIndex] {
                // Computed afresh instead of taken from _availableAreaIndex, which is as old as
                // the last update.
                const std::vector<int> offered = AvailableAreas();
                return !_connectingStart && std::ranges::find(offered, areaIndex) != offered.end();
            },
        .grant =
            [this, areaIndex] {
                // Makes stillAllowed false from here on, so a second press cannot pay again.
                // OnEnabled clears it.
                _connectingStart = true;
                GameState& state = *GameState::Instance();
                state._currentArea = Area::onlineMatchList.at(areaIndex);
                state.SetDuelOpponent(ChooseRival(state._aiPlayer.front()));
            },
    };
    if (entry.Make() == Purchase::Result::Paid)
        FsmEntity::SendEvent("SELECT");
}

// Works on its own copy of the rival, and what is not chosen here keeps its value; so does the
// name if _rivalNames is empty.
AIPlayerInfo UISelectOnlineMatch::ChooseRival(AIPlayerInfo rival) const
{
    Engine::Random& random = Engine::Random::Shared();
    if (!_rivalNames.empty())
        rival._nameCode = _rivalNames[random.Range(0, static_cast<int>(_rivalNames.size()))];
    std::vector<std::string> characters;
    for (Item* item : Item::characterList)
        characters.push_back(item->id);
    rival._charId = characters.empty()
                        ? UIOnlineRivalShowcase::DefaultCharacter
                        : characters[random.Range(0, static_cast<int>(characters.size()))];
    // The upper bound is excluded, so the rival is one grade below, equal or one above. At grade 0
    // a draw of -1 is clamped back to 0.
    const int grade = UserData::Instance()->_playerGrade.Value() + random.Range(-1, 2);
    rival._gradeNum = std::clamp(grade, 0, TopFeeStep());
    return rival;
}

void UISelectOnlineMatch::OnButtonEquipCha()
{
    GameState::Instance()->_menuVarSub._equipmentCategory.SetValue(0);
    FsmEntity::SendEvent("EQUIPMENT");
}

// From here the back key does nothing and the arrows are hidden, so the paid choice can no longer
// be changed on this screen.
void UISelectOnlineMatch::StartConnecting()
{
    _connectingStart = true;
    if (_rivalProfilAim)
        _rivalProfilAim->Play("loading");
    _bottomTab.Select(1);
    EnableBtn(false);
}

// Replaces the unknown card with the first computer player of the game state. _connectingStart
// stays set, so the way back remains closed.
void UISelectOnlineMatch::CompleteConnecting()
{
    if (_rivalProfilAim)
        _rivalProfilAim->Play("complete");
    const AIPlayerInfo& rival = GameState::Instance()->_aiPlayer.at(0);
    UIPlayerInfo& card = _playerInfo.at(1);
    ShowSprite(*card._iGrade, GradeSprite(Engine::Format("uGrd-{0:00}", rival._gradeNum)));
    card._tName->SetText(rival._nameCode);
    ShowSprite(*card._iProfile, RivalPicture(rival));
}

void UISelectOnlineMatch::OnBackEvent()
{
    if (!_connectingStart)
        FsmEntity::SendEvent("BACK");
}

void UISelectMatchArea::Describe(Engine::TypeBuilder<UISelectMatchArea>& type)
{
    type.Field("_areaSelect", &UISelectMatchArea::_areaSelect);
    type.Method("SelectOf", &UISelectMatchArea::SelectOf);
}

void UISelectMatchArea::OnEnabled()
{
    // The selector is numbered like Area::onlineMatchList, so the stored index is used directly.
    if (UserData::Instance())
        _areaSelect->Select(UserData::Instance()->_recentOnlineMatchIndex.Value());
}

// The number is an index of a place and not a position among the offered ones. A locked place
// shows a message and leaves the screen open.
void UISelectMatchArea::SelectOf(int selectNum)
{
    const std::vector<int> offered = UISelectOnlineMatch::AvailableAreas();
    if (std::ranges::find(offered, selectNum) == offered.end()) {
        ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
        return;
    }
    UserData::Instance()->_recentOnlineMatchIndex.SetValue(selectNum);
    FsmEntity::SendEvent("BACK");
}

void UISelectMatchReward::Describe(Engine::TypeBuilder<UISelectMatchReward>& type)
{
    type.Field("_rewardSelect", &UISelectMatchReward::_rewardSelect);
    type.Field("_tFees", &UISelectMatchReward::_tFees);
    type.Method("SelectOf", &UISelectMatchReward::SelectOf);
}

void UISelectMatchReward::OnEnabled()
{
    if (!UserData::Instance())
        return;
    const std::vector<Cost>& fees = PrefClimb::Instance()->_onlineMatchFee;
    // Stops at the shorter of the two lists, so spare labels keep their text.
    for (int i = 0; i < std::ssize(_tFees) && i < std::ssize(fees); ++i)
        _tFees[i]->SetText(fees[i].ToString(false, true));
    _rewardSelect->Select(UISelectOnlineMatch::FeeStep());
}

// A fee must exist, not exceed the player's grade and not exceed the top licence. With five fees,
// grade 2 and a top step of 4, choosing 2 is accepted and 3 is refused. The same message answers
// all refusals.
void UISelectMatchReward::SelectOf(int selectNum)
{
    const int steps = static_cast<int>(PrefClimb::Instance()->_onlineMatchFee.size());
    const int grade = UserData::Instance()->_playerGrade.Value();
    if (selectNum < 0 || selectNum >= steps || selectNum > grade ||
        selectNum > UISelectOnlineMatch::TopFeeStep()) {
        ToasterMessage::PopMessage(Localization::Get("notAvailableOfGrade"), nullptr, "outClick");
        return;
    }
    // Written before the event, so that the choice is in the record when the screen is left.
    UserData::Instance()->_recentOnlineMatchFeeIndex.SetValue(selectNum);
    FsmEntity::SendEvent("BACK");
}

} // namespace OrbPackage::Climbing
