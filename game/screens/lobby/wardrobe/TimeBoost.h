#pragma once

#include "engine/base/Object.h"
#include "game/model/items/Item.h"

#include <functional>

// What the boost screen and the time-boost shop share about a time boost: its persistent timer,
// identified by `_timerId`, runs `_activeDuration` seconds of wall-clock time from its purchase,
// also while the game is closed, and its effects count in every climb meanwhile.
namespace OrbPackage::Climbing::TimeBoost {

bool IsRunning(const Consumable& boost);
/// Starts the timer, unless it runs already. `started` runs once it has.
void Start(const Consumable& boost);
/// Pays the first price and starts the timer, unless it runs already: a second confirmation pays
/// nothing. Money short opens the "not enough" dialog.
bool BuyWithPrice(const Consumable& boost);
/// Starts the timer once the advertisement has been watched to its end, even when the screen
/// that asked has closed meanwhile; `redraw` runs only while `screen` is alive. An advertisement
/// not watched to its end pops "failWatchAd" with the asking screen's `failSound`.
void BuyByWatching(const Consumable& boost, const Engine::Object* screen,
                   std::function<void()> redraw, const char* failSound);
/// "Lasts 1.5 hours", from "useDuration".
std::string DurationText(const Consumable& boost);
/// One line for each effect, with its icon.
std::string EffectLines(const Item& boost);

} // namespace OrbPackage::Climbing::TimeBoost
