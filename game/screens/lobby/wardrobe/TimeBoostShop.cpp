/*
 * Runs the lobby's time-boost shop and its badge on top of the TimeBoost functions at the end. A
 * tap on a shop slot stores it as the selection and opens a dialog; the confirmation then acts on
 * that selection by free use, price or advertisement, and each of these ways leads to
 * AddBoostTimer. Slots do not notice a new timer by themselves: UpdateUI has to hand them a fresh
 * copy. The shop calls it after a purchase, while the badge is told through
 * Timer::OnNewStartTimer.
 */
#include "game/screens/lobby/wardrobe/Boosts.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/Timer.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/Purchase.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"

#include <cmath>

namespace OrbPackage::Climbing {

namespace {

/// Canvas units that the badge moves aside while the side bar is out, and how fast.
constexpr float SideOffset = 150;
constexpr float SlideSeconds = 0.3f;

// The id must name a Consumable. A wrong one in a slot list stops at the assert, or is
// dereferenced as null where asserts are compiled out.
const Consumable& BoostOf(const std::string& id)
{
    const Consumable* boost = Item::Find<Consumable>(id);
    assert(boost);
    return *boost;
}

// Returns a copy taken at this moment. `isValidate` is false in it when the boost does not run.
TimerEntity TimerOf(const std::string& id)
{
    return Timer::GetTimerEntity(BoostOf(id)._timerId);
}

// Key of the flag that remembers a boost's free use: 0 while it is still to be had, 1 once taken.
// The id is part of the key, so changing a boost's id makes its free use available again.
std::string FreeUseFlag(const std::string& id)
{
    return "use-" + id;
}

std::string NameAndEffects(const Consumable& boost)
{
    return Engine::Format("{0}\n<size=75%>{1}</size>", Localization::Get(boost._nameCode),
                          TimeBoost::EffectLines(boost));
}

/// The dialog of a boost that runs: it says what the boost does, and only closes.
void ShowRunning(const Consumable& boost)
{
    ModalNormal::Show({
        .contents = boost._showcaseSpr.Get(),
        .title = Localization::Get("boost"),
        .message = NameAndEffects(boost),
        .noCaption = Localization::Get("close"),
    });
}

/// Counts a copied timer down; false once it has ended.
bool ShowTimeLeft(const TimerEntity& timer, float now, int& shownSeconds, Engine::Label& text)
{
    // A timer of 3600 seconds started at 1000 has 3599.5 left at 1000.5, and -0.5 at 4600.5, which
    // ends it. Both times must come from the same clock.
    const float left = timer.duration - (now - timer.realStartTime);
    if (left < 0)
        return false;
    // The text is set only when the rounded-up second changes, not on each frame. With 3599.5 left
    // the counter is 3600 and stays so until 3599 are left. Callers reset the counter to 0 so that
    // the first update of a new timer writes its text.
    if (const int seconds = static_cast<int>(std::ceil(left)); seconds != shownSeconds) {
        shownSeconds = seconds;
        text.SetText(FloatExtension::ToTimeFormatted(left, 0));
    }
    return true;
}

} // namespace

void UITimeBoostSlot::Describe(Engine::TypeBuilder<UITimeBoostSlot>& type)
{
    type.Base<UpdatableMonobehaviour>();
    type.Field("_parent", &UITimeBoostSlot::_parent);
    type.Field("_oTimer", &UITimeBoostSlot::_oTimer);
    type.Field("_tTimer", &UITimeBoostSlot::_tTimer);
    type.Field("_oFreeBadge", &UITimeBoostSlot::_oFreeBadge);
    type.Field("_oActived", &UITimeBoostSlot::_oActived);
    type.Field("_oActiveEffect", &UITimeBoostSlot::_oActiveEffect);
    type.Method("OnButtonSelect", &UITimeBoostSlot::OnButtonSelect);
}

// Called for a new boost and again at each redraw of the shop, so it resets all that a former
// timer or purchase left visible, the purchase flash included. The countdown and the active mark
// follow the copied timer.
void UITimeBoostSlot::Init(const std::string& boostId, TimerEntity tEntity)
{
    _oActiveEffect->SetActive(false);
    _boostId = boostId;
    _tEntity = tEntity;
    oldSec = 0;
    _oTimer->SetActive(tEntity.isValidate);
    _oActived->SetActive(tEntity.isValidate);
    UpdateUI();
}

void UITimeBoostSlot::UpdateUI()
{
    // The badge shows until the free use is taken, whether or not the timer runs.
    _oFreeBadge->SetActive(Flag::Instance()->GetFlag(FreeUseFlag(_boostId)) == 0);
}

void UITimeBoostSlot::OnButtonSelect()
{
    _parent->OnSelectSlot(this);
}

void UITimeBoostSlot::OnUpdate(float, float, float, float currentRealTime)
{
    // ShowTimeLeft is reached only for a valid timer, and its false result falls through to the
    // clean-up below.
    if (!_tEntity.isValidate || ShowTimeLeft(_tEntity, currentRealTime, oldSec, *_tTimer))
        return;
    // Clearing the copy makes later updates return at the first test, so the two objects are
    // hidden once per timer.
    _tEntity = TimerEntity::Null;
    _oTimer->SetActive(false);
    _oActived->SetActive(false);
}

void UITimeBoostBuy::BoostSlot::Describe(Engine::TypeBuilder<BoostSlot>& type)
{
    type.Field("_boostId", &BoostSlot::_boostId);
    type.Field("_slot", &BoostSlot::_slot);
}

void UITimeBoostBuy::Describe(Engine::TypeBuilder<UITimeBoostBuy>& type)
{
    type.Base<Component>();
    type.Field("_slots", &UITimeBoostBuy::_slots);
}

void UITimeBoostBuy::UpdateUI()
{
    // Each record pairs a slot with the id it shows; the id reaches the slot here, so a slot
    // cannot answer BoostId() usefully before this has run.
    for (const BoostSlot& slot : _slots)
        slot._slot->Init(slot._boostId, TimerOf(slot._boostId));
}

// Looks the boost up anew from the selected slot. Null when nothing is selected, the slot has gone
// or its id names no Consumable, which is why the purchase methods test the result.
const Consumable* UITimeBoostBuy::Chosen() const
{
    return _selectedItem ? Item::Find<Consumable>(_selectedItem->BoostId()) : nullptr;
}

void UITimeBoostBuy::OnSelectSlot(UITimeBoostSlot* slot)
{
    // Stored before the dialog opens because the callbacks carry no boost: they read the selection
    // through Chosen().
    _selectedItem = slot;
    const Consumable& boost = *Chosen();
    const std::string message = NameAndEffects(boost) + "\n" + TimeBoost::DurationText(boost);
    // Tested before the free use, so a running boost offers no purchase even when its free use is
    // still there.
    if (TimeBoost::IsRunning(boost)) {
        ShowRunning(boost);
    } else if (Flag::Instance()->GetFlag(FreeUseFlag(boost.id)) != 0) {
        // With the free use taken, the yes button pays `cost`, while the sub button is captioned
        // with `cost2` and leads to the advertisement.
        ModalNormal::Show({
            .contents = boost._showcaseSpr.Get(),
            .title = Localization::Get("boostBuy"),
            .message = message,
            .yesCaption = Cost::ToStringList("\n", false, true, boost.cost),
            .noCaption = Localization::Get("no"),
            .subCaption = Cost::ToStringList("\n", false, true, boost.cost2),
            .yesCallback = Engine::Guarded(this, [this] { BuyBoostTimerCost1(); }),
            .subCallback = Engine::Guarded(this, [this] { BuyBoostTimerCost2(); }),
        });
    } else {
        ModalNormal::Show({
            .contents = boost._showcaseSpr.Get(),
            .title = Localization::Get("boostBuy"),
            .message = message,
            .yesCaption = Localization::Get("free"),
            .noCaption = Localization::Get("no"),
            .yesCallback = Engine::Guarded(this, [this] { BuyBoostTimerFree(); }),
        });
    }
    // Copies the timers again, which also switches off a flash left from an earlier purchase.
    UpdateUI();
}

void UITimeBoostBuy::BuyBoostTimerFree()
{
    const Consumable* boost = Chosen();
    // The free use is taken once, however many confirmations arrive.
    if (!boost || Flag::Instance()->GetFlag(FreeUseFlag(boost->id)) != 0)
        return;
    // Set before AddBoostTimer, whose redraw reads this flag to hide the slot's free badge.
    Flag::Instance()->SetFlag(FreeUseFlag(boost->id), 1);
    AddBoostTimer();
    GameCoreState::MarkChanged();
}

void UITimeBoostBuy::BuyBoostTimerCost1()
{
    // A payment that was refused or not completed leaves the slots as they are: no redraw and no
    // flash.
    if (const Consumable* boost = Chosen(); boost && TimeBoost::BuyWithPrice(*boost))
        AddBoostTimer();
}

void UITimeBoostBuy::BuyBoostTimerCost2()
{
    // The callback uses a bare `this`. That holds because the shop is also passed as the screen,
    // and BuyByWatching skips the redraw once the screen has gone.
    if (const Consumable* boost = Chosen())
        TimeBoost::BuyByWatching(*boost, this, [this] { AddBoostTimer(); }, "clickOut");
}

// The free use starts its timer here. After BuyWithPrice the timer already runs, so Start returns
// at once and what remains is the redraw and the flash.
void UITimeBoostBuy::AddBoostTimer()
{
    const Consumable* boost = Chosen();
    if (!boost)
        return;
    TimeBoost::Start(*boost);
    UpdateUI();
    // Must come after UpdateUI, because Init switches this effect off on each slot.
    _selectedItem->ActiveEffect();
}

void UITimeBoostBadgeSlot::Describe(Engine::TypeBuilder<UITimeBoostBadgeSlot>& type)
{
    type.Base<UpdatableMonobehaviour>();
    type.Field("_tTimer", &UITimeBoostBadgeSlot::_tTimer);
    type.Method("OnButtonSelect", &UITimeBoostBadgeSlot::OnButtonSelect);
}

void UITimeBoostBadgeSlot::Init(const std::string& boostId, TimerEntity tEntity)
{
    _boostId = boostId;
    _tEntity = tEntity;
    // An entry without a running timer hides its whole object, unlike a shop slot, which stays
    // visible to be bought.
    Owner().SetActive(tEntity.isValidate);
    if (tEntity.isValidate)
        oldSec = 0;
}

void UITimeBoostBadgeSlot::OnButtonSelect()
{
    ShowRunning(BoostOf(_boostId));
}

void UITimeBoostBadgeSlot::OnUpdate(float, float, float, float currentRealTime)
{
    // The end of the copied timer hides the entry; a later Init with a valid timer shows it again.
    if (_tEntity.isValidate && !ShowTimeLeft(_tEntity, currentRealTime, oldSec, *_tTimer))
        Owner().SetActive(false);
}

void UITimeBoostBadge::BadgeBoostSlot::Describe(Engine::TypeBuilder<BadgeBoostSlot>& type)
{
    type.Field("_boostId", &BadgeBoostSlot::_boostId);
    type.Field("_slot", &BadgeBoostSlot::_slot);
}

void UITimeBoostBadge::Describe(Engine::TypeBuilder<UITimeBoostBadge>& type)
{
    type.Field("_anchor", &UITimeBoostBadge::_anchor);
    type.Field("_slots", &UITimeBoostBadge::_slots);
}

void UITimeBoostBadge::OnEnabled()
{
    // Stops a slide still pending from before the badge was disabled.
    _tween.Kill();
    // Picks up timers that started or ended while the badge was disabled and not subscribed.
    UpdateUI();
    Timer::OnNewStartTimer.Add(this, &UITimeBoostBadge::OnTimerStarted);
}

void UITimeBoostBadge::OnDisabled()
{
    // Pairs with the Add in OnEnabled; without it, each new enabling would add another
    // subscription.
    Timer::OnNewStartTimer.RemoveAllOf(this);
}

void UITimeBoostBadge::UpdateUI()
{
    for (const BadgeBoostSlot& slot : _slots)
        slot._slot->Init(slot._boostId, TimerOf(slot._boostId));
}

void UITimeBoostBadge::StateChange(const std::string& menuState)
{
    MenuWithTween::StateChange(menuState);
    // A slide still under way is stopped first, so that two tweens never pull the anchor to
    // different places.
    _tween.Kill();
    // "side" moves the anchor to x = 150 within 0.3 seconds; any other state brings it back to 0.
    _tween = Engine::Tweens::MoveAnchored(_anchor, Engine::Coordinate::X,
                                          menuState == "side" ? SideOffset : 0, SlideSeconds);
}

namespace TimeBoost {

namespace {

constexpr float SecondsPerHour = 3600;

} // namespace

bool IsRunning(const Consumable& boost)
{
    return Timer::GetTimerEntity(boost._timerId).isValidate;
}

// The early return keeps the sound, the event and the analytics entry to one for each timer
// started.
void Start(const Consumable& boost)
{
    if (IsRunning(boost))
        return;
    GameCoreState::MarkChanged();
    Timer::InsertTimer({.isValidate = true,
                        .id = boost._timerId,
                        .duration = static_cast<float>(boost._activeDuration)},
                       false);
    Audio::PlayOneShot("buy");
    GameState::Instance()->_OnSelectedItemChange.Raise();
    Engine::Analytics::Current().Log("ITEM", "Boost", boost.id);
}

bool BuyWithPrice(const Consumable& boost)
{
    // The cast only fits the handle's type; IsRunning and Start both take the item as const.
    const Engine::Handle<Consumable> bought{const_cast<Consumable*>(&boost)};
    const Purchase purchase{
        .price = boost.cost,
        .stillAllowed = [bought] { return bought && !IsRunning(*bought); },
        .grant = [bought] { Start(*bought); },
    };
    // True means that the price was paid in this call, which callers take as the sign to redraw.
    return purchase.Make() == Purchase::Result::Paid;
}

void BuyByWatching(const Consumable& boost, const Engine::Object* screen,
                   std::function<void()> redraw, const char* failSound)
{
    const Engine::Handle<Consumable> bought{const_cast<Consumable*>(&boost)};
    const Engine::Handle<const Engine::Object> asker{screen};
    RewardAds::ViewRewardAd([bought, asker, redraw = std::move(redraw), failSound](bool isSuccess) {
        if (!isSuccess) {
            if (ToasterMessage::Instance())
                ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, failSound);
            return;
        }
        // Tested apart from the screen below: the reward depends on the item, the redraw on the
        // screen.
        if (bought)
            Start(*bought);
        if (asker && redraw)
            redraw();
    });
}

std::string DurationText(const Consumable& boost)
{
    // 5400 seconds give 1.5 hours, and the format keeps at most one decimal.
    const float hours = static_cast<float>(boost._activeDuration) / SecondsPerHour;
    return Engine::Format(Localization::Get("useDuration"), Engine::Format("{0:0.#}", hours));
}

std::string EffectLines(const Item& boost)
{
    std::string lines;
    for (const EffectOption& effect : boost._boost)
        lines += (lines.empty() ? "" : "\n") + effect.ToFullDesc(true);
    return lines;
}

} // namespace TimeBoost

} // namespace OrbPackage::Climbing
