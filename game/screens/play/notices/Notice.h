#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/meta/Cost.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "game/model/Tools.h"
#include "game/model/areas/Area.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// One link in a chain of good news: closing it runs the callback that opens the next.
class Notice : public AnimatedMenu, public IMenuManagerEventHandler {
public:
    using DescribedRoot = Notice;
    using Callback = std::function<void()>;
    static void Describe(Engine::TypeBuilder<Notice>& type);

    /// Opens a copy of the object dictionary's template and passes the rest to its Init. Nothing
    /// happens between scenes, when there is nowhere to show it.
    template <class T, class... Contents>
    static void Show(std::string_view templateName, Contents&&... contents)
    {
        MenuManager* menus = MenuManager::Instance();
        const auto* original = ObjectDictionary::GetObject<Engine::SceneObject>(templateName);
        if (T* notice = menus ? menus->OpenMenu<T>(original) : nullptr)
            notice->Init(std::forward<Contents>(contents)...);
    }

    Notice();

    /// Only the first press counts.
    void OnButtonClose();
    void OnBackEvent() override { OnButtonClose(); }

protected:
    Callback _callback;
    /// The notice cannot be closed.
    bool _preventBack = false;
};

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

/// The reward for one grade on all of a song's stages. An advertisement pays it a second time.
class TripleRewardNotice : public RewardNotice {
public:
    using DescribedRoot = TripleRewardNotice;
    static void Describe(Engine::TypeBuilder<TripleRewardNotice>& type);

    void Init(const Cost& reward, Callback callback);
    void OnButtonRewardAd();
    void ActionDoubleReward(bool success);

private:
    Engine::Handle<Engine::SceneObject> _btnRewardAd;
    Engine::Handle<Engine::SceneObject> _btnOk;
    Cost _reward;
    bool _isRewardAdsRecieve = false;
};

class ModalTripleAReward final : public MenuOf<ModalTripleAReward, TripleRewardNotice> {};
class ModalTripleSReward final : public MenuOf<ModalTripleSReward, TripleRewardNotice> {};

/// Shows something that has just been unlocked, by its picture and its name.
class UnlockNotice : public Notice {
public:
    using DescribedRoot = UnlockNotice;
    static void Describe(Engine::TypeBuilder<UnlockNotice>& type);

    void Opening() override;

protected:
    void Present(Engine::Sprite* picture, std::string_view nameKey, Callback callback);

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tMsg;
};

class ModalItemUnlock final : public MenuOf<ModalItemUnlock, UnlockNotice> {
public:
    void Init(const Item& item, Callback callback)
    {
        Present(item._showcaseSpr, item._nameCode, std::move(callback));
    }
};

class ModalAreaUnlock final : public MenuOf<ModalAreaUnlock, UnlockNotice> {
public:
    void Init(const Area& area, Callback callback)
    {
        Present(area._showcaseSpr, area._nameCode, std::move(callback));
    }
};

/// Says that a song's challenge stage has opened.
class ModalUnlockChallenge final : public MenuOf<ModalUnlockChallenge, Notice> {
public:
    void Init(Callback callback) { _callback = std::move(callback); }
};

/// How the unlock chains of Tools show an unlocked item, gift or area: its notice, then `next`.
void ShowItemNotice(Item* item, Tools::Action next);
void ShowAreaNotice(Area* area, Tools::Action next);

} // namespace OrbPackage::Climbing
