/*
 * Starts, sells and describes time boosts through free functions that keep no state: whether a
 * boost runs is asked of Timer by `_timerId` on each call. Both ways of paying end in Start, which
 * leaves a running timer alone, so a repeated call neither restarts nor extends it.
 */
#include "game/screens/lobby/wardrobe/TimeBoost.h"

#include "engine/base/Format.h"
#include "engine/services/Analytics.h"
#include "framework/core/Timer.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing::TimeBoost {

namespace {

constexpr float SecondsPerHour = 3600;

} // namespace

bool IsRunning(const Consumable& boost)
{
    return Timer::GetTimerEntity(boost._timerId).isValidate;
}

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
    // UIChaStat listens to this event while enabled and redraws its slots.
    GameState::Instance()->_OnSelectedItemChange.Raise();
    Engine::Analytics::Current().Log("ITEM", "Boost", boost.id);
}

bool BuyWithPrice(const Consumable& boost)
{
    const Engine::Handle<Consumable> bought{const_cast<Consumable*>(&boost)};
    // `stillAllowed` refuses once the item is gone or its timer runs. `grant` dereferences the
    // handle without a check of its own and so depends on that answer.
    const Purchase purchase{
        .price = boost.cost,
        .stillAllowed = [bought] { return bought && !IsRunning(*bought); },
        .grant = [bought] { Start(*bought); },
    };
    return purchase.Make() == Purchase::Result::Paid;
}

void BuyByWatching(const Consumable& boost, const Engine::Object* screen,
                   std::function<void()> redraw, const char* failSound)
{
    const Engine::Handle<Consumable> bought{const_cast<Consumable*>(&boost)};
    const Engine::Handle<const Engine::Object> asker{screen};
    // The callback may outlive this call, so it captures handles and its own `redraw`. `failSound`
    // stays a bare pointer and must live as long as the callback, as a string literal does.
    RewardAds::ViewRewardAd([bought, asker, redraw = std::move(redraw), failSound](bool isSuccess) {
        if (!isSuccess) {
            if (ToasterMessage::Instance())
                ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, failSound);
            return;
        }
        if (bought)
            Start(*bought);
        // Follows Start so that the redraw finds the timer running.
        if (asker && redraw)
            redraw();
    });
}

std::string DurationText(const Consumable& boost)
{
    // 1800 seconds give 0.5 hours.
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

} // namespace OrbPackage::Climbing::TimeBoost
