#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/meta/Cost.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/items/Item.h"
#include "game/screens/play/notices/Notice.h"

namespace OrbPackage::Climbing {

/// As the names of pictures and texts spell it; empty for a kind that is no currency.
std::string CurrencyName(CostType type);

/// Shows a reward that has been paid already, by its picture and its amount.
class RewardNotice : public Notice {
public:
    using DescribedRoot = RewardNotice;
    static void Describe(Engine::TypeBuilder<RewardNotice>& type);

protected:
    void ShowAmount(Engine::Sprite* picture, std::int64_t amount);
    void ShowAmount(const Cost& reward);
    /// Titles the notice after the thing that was gained.
    void ShowAcquired(std::string_view nameKey);
    /// Shows a currency with its name; false for a kind that is none.
    bool ShowCurrency(const Cost& reward);

    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Label> _tQuantity;

private:
    Engine::Handle<Engine::Image> _icon;
    /// Followed by a currency's name, it names that currency's picture in the atlas.
    std::string _pointPrefix;
};

class ModalReward final : public MenuOf<ModalReward, RewardNotice> {
public:
    void Init(const Cost& reward, const std::string& title, Callback callback);
};

/// A gift of the trophy road, of which it shows the first currency, or else the first item.
class ModalTrophyReward final : public MenuOf<ModalTrophyReward, RewardNotice> {
public:
    void Init(const TrophyGift& reward, Callback callback);

private:
    void ShowItem(const TrophyGift::ItemNumPair& reward);
};

/// A prize of the lucky wheel or the random box: its currency, or else its item.
class ModalRandomReward final : public MenuOf<ModalRandomReward, RewardNotice> {
public:
    void Init(const RandomReward& reward, Callback callback);
};

} // namespace OrbPackage::Climbing
