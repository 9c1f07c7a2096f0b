#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/tabs/Tab.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/areas/AreaMatch.h"
#include "game/screens/lobby/wardrobe/Pickers.h"

#include <vector>

namespace OrbPackage::Climbing {

/// The lobby of a duel: the player picks one of the open places and a fee step that the player's
/// grade allows, pays the fee and starts. Then the search for an opponent (Tools) reveals the
/// rival, chosen here before the search begins. Choices live in the player record.
///
/// Offered places are indices into `Area::onlineMatchList`: 0 up to the furthest open Speed or
/// Match area, then 10 up to 10 + the furthest open Infinity area.
class UISelectOnlineMatch final : public Singleton<UISelectOnlineMatch>,
                                  public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UISelectOnlineMatch>& type);

    /// Where the Infinity areas begin in the list of duel areas.
    static constexpr int InfinityOffset = 10;

    /// The list of offered places.
    static std::vector<int> AvailableAreas();
    /// The highest fee step: the number of the last grade licence.
    static int TopFeeStep();
    /// The record's fee step, kept within the fees of the balance values.
    static int FeeStep();

    void EnableBtn(bool isEnable);
    void UpdateAvailableArea();
    void UpdateProfile();
    void UpdateGameFee();
    void UpdateArea();

    void OnButtonAreaNext() { StepArea(1); }
    void OnButtonAreaPrev() { StepArea(-1); }
    void OnButtonGameFeeUp();
    void OnButtonGameFeeDown();
    /// Pays the fee once and sends "SELECT"; short of money, opens the shop.
    void OnButtonStart();
    void OnButtonEquipCha();

    void StartConnecting();
    void CompleteConnecting();
    void OnBackEvent() override;

private:
    /// What a profile card shows.
    struct UIPlayerInfo {
        static void Describe(Engine::TypeBuilder<UIPlayerInfo>& type);

        Engine::Handle<Engine::Label> _tName;
        Engine::Handle<Engine::Image> _iProfile;
        Engine::Handle<Engine::Image> _iGrade;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    /// A list may have changed the place or the fee while this screen lay beneath it.
    void OnChoiceChange(int);
    void StepArea(int step);
    void ShowCaption() const;
    /// `rival` made an opponent near the player's grade, in one of the wardrobe's characters.
    AIPlayerInfo ChooseRival(AIPlayerInfo rival) const;

    Engine::Handle<Engine::Label> _tAreaName;
    Engine::Handle<Engine::SceneObject> _aGameFee;
    Engine::Handle<Engine::Label> _tGameFee;
    Engine::Handle<Engine::Button> _btnAreaNext;
    Engine::Handle<Engine::Button> _btnAreaPrev;
    Engine::Handle<Engine::Button> _btnGameFeeNext;
    Engine::Handle<Engine::Button> _btnGameFeePrev;
    Engine::Handle<Engine::Button> _btnStart;
    TabSelectValue _bottomTab;
    Engine::Handle<Engine::Animator> _rivalProfilAim;
    std::vector<UIPlayerInfo> _playerInfo;
    Engine::Handle<Engine::Sprite> _anonymousProfile;
    /// The names that opponents go by.
    std::vector<std::string> _rivalNames;

    std::vector<int> _availableAreaIndex;
    int _areaArrayIndex = 0;
    bool _connectingStart = false;
};

/// The duel's places as a list. A closed place is refused; a choice goes back to the lobby.
class UISelectMatchArea final : public Engine::Component, public ISelectReciever {
public:
    static void Describe(Engine::TypeBuilder<UISelectMatchArea>& type);

    void SelectOf(int selectNum) override;
    void ActionOf(int) override {}

private:
    void OnEnabled() override;

    /// One entry for each place of `Area::onlineMatchList`; null for those never offered.
    Engine::Handle<Tab> _areaSelect;
};

/// The fee steps as a list, up to the player's grade; a choice goes back to the lobby.
class UISelectMatchReward final : public Engine::Component, public ISelectReciever {
public:
    static void Describe(Engine::TypeBuilder<UISelectMatchReward>& type);

    void SelectOf(int selectNum) override;
    void ActionOf(int) override {}

private:
    void OnEnabled() override;

    Engine::Handle<Tab> _rewardSelect;
    /// Each step's fee, filled from the balance values.
    std::vector<Engine::Handle<Engine::Label>> _tFees;
};

} // namespace OrbPackage::Climbing
