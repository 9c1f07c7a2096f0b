/*
 * Runs the two daily draws through one shared course. Use takes a free use at once or asks for an
 * advertisement, Begin starts the wheel's or the box's sequence, and that sequence pays first and
 * shows the prize afterwards. When the notices close, the page either arms itself for another draw
 * or sends the exit event. `_isRunning` and `_isPaid` tell OnDisabled whether a draw that is cut
 * short still owes its prize.
 */
#include "game/screens/play/rewards/DailyDraw.h"

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/notices/Notice.h"

#include <cmath>

namespace OrbPackage::Climbing {
namespace {

constexpr float NoticeDelaySeconds = 0.5f;
/// The steps in which a spin that is cut short is played out.
constexpr float SettleStepSeconds = 1.0f / 60;

// A count of days as a double, with the time of day in the fraction.
double Now()
{
    return Engine::DateTime::Now().ToOADate();
}

/// A currency's picture, or else the item's.
Engine::Sprite* PictureOf(const RandomReward& prize)
{
    if (const std::string currency = CurrencyName(prize._rewardCost._type); !currency.empty())
        return PrefClimb::Instance()->_atlas->Get("uCost-" + currency);
    const Item* item = Item::Find(prize._item);
    return item ? item->_showcaseSpr.Get() : nullptr;
}

std::string AmountOf(const RandomReward& prize)
{
    if (!CurrencyName(prize._rewardCost._type).empty())
        return LongExtension::ToFormatted(prize._rewardCost._cost);
    return Engine::Format("x{0}", prize._quantity);
}

} // namespace

void DailyDraw::Describe(Engine::TypeBuilder<DailyDraw>& type)
{
    type.Base<Component>();
    type.Field("_tOpen", &DailyDraw::_tOpen);
    type.Field("_bRun", &DailyDraw::_bRun);
}

// `_adPending` is not reset here: only the advertisement's answer ends that wait.
void DailyDraw::OnEnabled()
{
    _newUnlockedItems.clear();
    _isRunning = false;
    _isPaid = false;
    UpdateOpenMessage();
    _bRun->SetActive(true);
}

void DailyDraw::OnDisabled()
{
    // The sequence must stop before Settle runs, so that the two can't both reach the payment.
    StopAllSequences();
    if (_isRunning) {
        // Once paid, only the notice is cut short, and settling would pay a second time.
        if (!_isPaid)
            Settle();
        SetDrawing(false);
    }
    GameCoreState::SaveUserData();
}

void DailyDraw::SetDrawing(bool drawing)
{
    _isRunning = drawing;
    GameState::Instance()->_focusedActionActived = drawing;
}

bool DailyDraw::AnyUseLeft() const
{
    const Uses uses = UsesOf();
    return uses.free > 0 || uses.rewardAd > 0;
}

void DailyDraw::UpdateOpenMessage()
{
    const Uses uses = UsesOf();
    const std::string verb = Localization::Get(VerbKey());
    if (uses.free > 0)
        _tOpen->SetText(Engine::Format("{0} ({1})", verb, Localization::Get("free")));
    else if (uses.rewardAd > 0)
        _tOpen->SetText(Engine::Format("{0}   <sprite name=ad>", verb));
    else
        _tOpen->SetText(Localization::Get("notAvailable"));
}

void DailyDraw::Use()
{
    if (_isRunning || _adPending || !AnyUseLeft())
        return;
    // Uses holds references, so the changes below go straight into the player record.
    Uses uses = UsesOf();
    if (uses.free > 0) {
        // The use is taken before the show starts, so leaving midway doesn't give it back.
        uses.free -= 1;
        uses.recentFree = Now();
        GameCoreState::MarkChanged();
        Begin();
        return;
    }
    // The advertisement use is not taken yet; a failed or refused view costs nothing.
    _adPending = true;
    RewardAds::ViewRewardAd(Engine::Guarded(this, [this](bool success) { OnRewardAd(success); }));
}

void DailyDraw::OnRewardAd(bool success)
{
    _adPending = false;
    // The count is read again, because it may have changed while the advertisement played.
    Uses uses = UsesOf();
    if (!success || uses.rewardAd <= 0) {
        ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "outClick");
        return;
    }
    uses.rewardAd -= 1;
    GameCoreState::MarkChanged();
    Begin();
    // Left while the advertisement played: the show cannot run, so it pays at once.
    if (!IsRunning() && !_isPaid) {
        Settle();
        SetDrawing(false);
    }
}

void DailyDraw::Pay(const RandomReward& prize)
{
    // Set before anything is granted, as OnDisabled and OnRewardAd take it to mean that nothing
    // more is owed.
    _isPaid = true;
    prize.GetReward();
    // Checked after the reward is given, so that the prize itself can count towards a trophy. The
    // result is kept until the prize's notice closes.
    _newUnlockedItems = ToolsEconomy::CheckTrophyAndUnlockItem();
    GameCoreState::MarkChanged();
}

void DailyDraw::ShowPrize(const RandomReward& prize)
{
    Notice::Show<ModalRandomReward>("modalRandomReward", prize,
                                    Engine::Guarded(this, [this] { CheckAndDisplayUnlockItem(); }));
}

void DailyDraw::CheckAndDisplayUnlockItem()
{
    Tools::CheckAndDisplayUnlockItem(std::move(_newUnlockedItems), Engine::Guarded(this, [this] {
                                         // The player may have left while the notices showed.
                                         if (!IsRunning() || !_isRunning)
                                             return;
                                         // The draw ends only here, after the last notice, so that
                                         // a tap on the button in the meantime is ignored by Use.
                                         SetDrawing(false);
                                         _isPaid = false;
                                         // With both counts at 0 the page leaves without arming
                                         // again.
                                         if (!AnyUseLeft())
                                             return FsmEntity::SendEvent("EXIT");
                                         _bRun->SetActive(true);
                                         Rearm();
                                         UpdateOpenMessage();
                                     }));
}

void UILuckyWheel::Describe(Engine::TypeBuilder<UILuckyWheel>& type)
{
    type.Base<DailyDraw>();
    type.Field("_rotSpeedCurve", &UILuckyWheel::_rotSpeedCurve);
    type.Field("_deltaSpeed", &UILuckyWheel::_deltaSpeed);
    type.Field("_anchor", &UILuckyWheel::_anchor);
    type.Field("_aSelected", &UILuckyWheel::_aSelected);
    type.Field("_iSpinEffect", &UILuckyWheel::_iSpinEffect);
    type.Field("_anim", &UILuckyWheel::_anim);
    type.Field("_prizeIcons", &UILuckyWheel::_prizeIcons);
    type.Field("_prizeAmounts", &UILuckyWheel::_prizeAmounts);
    type.Method("OnButtonSpin", &UILuckyWheel::OnButtonSpin);
}

DailyDraw::Uses UILuckyWheel::UsesOf() const
{
    UserData& record = *UserData::Instance();
    return {record._luckyWheelAvailableCount, record._luckyWheelRewardAdAvailableCount,
            record._recentLuckyWheelTime};
}

void UILuckyWheel::OnEnabled()
{
    SetAngle(static_cast<float>(Engine::Random::Shared().Range(0, 360)));
    // Scales how fast the curve is run through. A curve of 6 s lasts 5 s at 1.2 and 7.5 s at 0.8,
    // and the wheel turns less or more accordingly. It is drawn when the page opens, and later
    // spins on that page keep it.
    _randomRatio = Engine::Random::Shared().Range(0.8f, 1.2f);
    _iSpinEffect->Owner().SetActive(false);
    _aSelected->SetActive(false);
    ShowPrizes();
    DailyDraw::OnEnabled();
}

void UILuckyWheel::ShowPrizes()
{
    const auto& prizes = PrefClimb::Instance()->_luckyWheelReward;
    // Stops at the shorter list, so extra prizes or extra icons are passed over.
    for (size_t i = 0; i < prizes.size() && i < _prizeIcons.size(); ++i) {
        _prizeIcons[i]->SetSprite(PictureOf(prizes[i]));
        if (i < _prizeAmounts.size())
            _prizeAmounts[i]->SetText(AmountOf(prizes[i]));
    }
}

// 100 degrees gives 100 / 45 = 2.2, sector 2; a boundary belongs to the sector that starts there,
// so 765 becomes 45 and sector 1. As fmod keeps the sign, -30 is lifted to 330, sector 7.
int UILuckyWheel::SectorAt(float degrees)
{
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0)
        angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which would give sector 8; the
    // clamp makes it 7.
    return std::clamp(static_cast<int>(std::floor(angle / SectorDegrees)), 0, Sectors - 1);
}

void UILuckyWheel::SetAngle(float degrees)
{
    _angle = degrees;
    _anchor->SetLocalEuler({0, 0, degrees});
}

void UILuckyWheel::Begin()
{
    SetDrawing(true);
    _bRun->SetActive(false);
    StartSequence(Spin());
}

// The curve is read at stretched time, but the turn covers `seconds` of real time. Spin and Settle
// both go through here, so they move the wheel by the same rule.
float UILuckyWheel::Turn(float t, float seconds)
{
    const float speed = _rotSpeedCurve.Evaluate(t);
    SetAngle(_angle + speed * seconds * _deltaSpeed);
    return speed;
}

Engine::Sequence UILuckyWheel::Spin()
{
    if (_anim)
        _anim->Play("start");
    const float start = Engine::Clock::Time();
    _iSpinEffect->Owner().SetActive(true);
    for (;;) {
        _spinTime = (Engine::Clock::Time() - start) * _randomRatio;
        if (_spinTime > _rotSpeedCurve.EndTime())
            break;
        const float speed = Turn(_spinTime, Engine::Clock::DeltaTime());
        // The effect is full at a speed of 1 or more and fades quickly below it: 0.5 gives an
        // alpha of 0.25.
        _iSpinEffect->SetAlpha(std::min(1.0f, speed * speed));
        co_await Engine::NextFrame();
    }
    // Pays before the pause, so leaving during the pause loses no prize.
    Stop();
    co_await Engine::Seconds(NoticeDelaySeconds);
    // The angle hasn't moved since Stop, so this is the prize that was paid.
    ShowPrize(PrefClimb::Instance()->_luckyWheelReward.at(SectorAt(_angle)));
}

void UILuckyWheel::Settle()
{
    // Plays the rest of the spin out in frames of the usual length.
    for (float t = _spinTime; t <= _rotSpeedCurve.EndTime(); t += SettleStepSeconds * _randomRatio)
        Turn(t, SettleStepSeconds);
    Stop();
}

void UILuckyWheel::Stop()
{
    Audio::PlayOneShot("ok");
    if (_anim)
        _anim->Play("fix");
    _iSpinEffect->Owner().SetActive(false);
    const int sector = SectorAt(_angle);
    // The prize list needs an entry for each of the 8 sectors, or `at` throws.
    Pay(PrefClimb::Instance()->_luckyWheelReward.at(sector));
    // The highlight turns against the sector count: sector 2 sets it to -90 degrees.
    _aSelected->SetLocalEuler({0, 0, -sector * SectorDegrees});
    _aSelected->SetActive(true);
}

void UILuckyWheel::Rearm()
{
    _spinTime = 0;
    _aSelected->SetActive(false);
}

void UIRandomBoxObj::Describe(Engine::TypeBuilder<UIRandomBoxObj>& type)
{
    type.Field("_anim", &UIRandomBoxObj::_anim);
}

void UIRandomBoxObj::ResetBox()
{
    if (_anim)
        _anim->Play("idle");
}

void UIRandomBoxObj::OpenBox()
{
    if (_anim)
        _anim->Play("open");
}

void UIRandomBox::Describe(Engine::TypeBuilder<UIRandomBox>& type)
{
    type.Base<DailyDraw>();
    type.Method("OnButtonOpen", &UIRandomBox::OnButtonOpen);
}

DailyDraw::Uses UIRandomBox::UsesOf() const
{
    UserData& record = *UserData::Instance();
    return {record._randomBoxAvailableCount, record._randomBoxRewardAdAvailableCount,
            record._recentRandomBoxTime};
}

void UIRandomBox::OnEnabled()
{
    DailyDraw::OnEnabled();
    // The box is an object of its own and may still stand open from an earlier visit.
    Rearm();
}

void UIRandomBox::Rearm()
{
    if (UIRandomBoxObj* box = UIRandomBoxObj::Instance())
        box->ResetBox();
}

void UIRandomBox::Begin()
{
    SetDrawing(true);
    _bRun->SetActive(false);
    // Without a box in the scene the draw still runs, only without its animation.
    if (UIRandomBoxObj* box = UIRandomBoxObj::Instance())
        box->OpenBox();
    StartSequence(Open());
}

Engine::Sequence UIRandomBox::Open()
{
    co_await Engine::Seconds(OpeningSeconds);
    Draw();
    ShowPrize(PrefClimb::Instance()->_randomBoxReward.at(_drawn));
}

// The prize is picked at the moment of payment, not at the tap. `_drawn` keeps the index so that
// Open can show what was paid; Settle pays without a notice, since the page is being left.
void UIRandomBox::Draw()
{
    const auto& prizes = PrefClimb::Instance()->_randomBoxReward;
    _drawn = IntExtension::PickRand(static_cast<int>(prizes.size()));
    Pay(prizes.at(_drawn));
}

void UIRandomBox::Settle()
{
    Draw();
}

void UILuckyWheelBadge::Describe(Engine::TypeBuilder<UILuckyWheelBadge>& type)
{
    type.Field("_oMark", &UILuckyWheelBadge::_oMark);
}

// The counts are read only on enabling, so a use taken while the badge is on screen doesn't change
// it until it is enabled again.
void UILuckyWheelBadge::OnEnabled()
{
    const UserData& record = *UserData::Instance();
    _oMark->SetActive(record._luckyWheelAvailableCount + record._luckyWheelRewardAdAvailableCount >
                      0);
}

void UIRandomBoxBadge::Describe(Engine::TypeBuilder<UIRandomBoxBadge>& type)
{
    type.Field("_oMark", &UIRandomBoxBadge::_oMark);
}

void UIRandomBoxBadge::OnEnabled()
{
    const UserData& record = *UserData::Instance();
    _oMark->SetActive(record._randomBoxAvailableCount + record._randomBoxRewardAdAvailableCount >
                      0);
}

} // namespace OrbPackage::Climbing
