#pragma once

#include "framework/core/meta/Cost.h"

#include <functional>

namespace OrbPackage::Climbing {

/// The one way the game takes money for something. Right before it pays, a purchase asks again
/// whether it is still allowed (still locked, still in range, a slot still free): a second
/// confirmation of the same purchase, however fast it comes, then finds it made and pays nothing.
/// What it grants is marked as a change of the player record, so the next save keeps it.
struct Purchase {
    enum class Result { Paid, NotAllowed, ShortOfMoney };

    Costs price;
    /// Null means always.
    std::function<bool()> stillAllowed;
    /// Runs once, after paying.
    std::function<void()> grant;

    /// Pays and grants, or neither. When money is short the "not enough" dialog opens, unless
    /// `openShopWhenShort` is false.
    Result Make(bool openShopWhenShort = true) const;
};

} // namespace OrbPackage::Climbing
