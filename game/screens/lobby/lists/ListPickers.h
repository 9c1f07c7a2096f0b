#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/GameType.h"
#include "game/model/areas/Area.h"
#include "game/screens/lobby/wardrobe/Pickers.h"

#include <vector>

namespace OrbPackage::Climbing {

/// A row of the list of a mode's areas. A locked area shows its two prices and can be bought; an
/// open one says which it is, and a tap chooses it.
class UISlotArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISlotArea>& type);

    static constexpr int LockedPage = 0;
    static constexpr int OpenPage = 1;

    void Init(Area* area, int index);
    void UpdateUI();
    void OnButtonSelect();
    /// Asks which price to pay.
    void OnButtonUnlockSelect();
    /// Pay `_unlockCost`, or `_unlockCost2`. A second answer to the same question pays nothing.
    void OnButtonUnlock();
    void OnButtonUnlock2();

private:
    void PayAndUnlock(const Costs& price);
    void UnlockArea();

    TabSelectValue _stateTab;
    Engine::Handle<Engine::Label> _tName;
    Engine::Handle<Engine::Label> _tUnlockCost;
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Area> _area;
    int _index = 0;
};

/// A numbered button for a stage of the chosen area; an unopened one shows a padlock.
class UISlotStage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISlotStage>& type);

    static constexpr int ClosedPage = 0;
    static constexpr int OpenedPage = 1;

    void Init(Area* area, int stageIndex);
    void UpdateUI();
    void OnButtonSelect();

private:
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Label> _tNum;
    Engine::Handle<Area> _area;
    int _stageIndex = 0;
};

/// The list form of a mode's map of areas. Choosing an open area writes what the map would, so
/// that the map of stages that follows shows that area's stages.
class AreaListPicker : public Engine::Component, public ISelectReciever {
public:
    virtual GameType Mode() const = 0;

    void UpdateUI();
    void SelectOf(int selectNum) override;
    void ActionOf(int) override {}

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.Field("_slotArea", &AreaListPicker::_slotArea);
        type.Method("SelectOf", &AreaListPicker::SelectOf);
    }

    void OnEnabled() override { UpdateUI(); }
    /// A purchase made here is kept at once.
    void OnDisabled() override;

private:
    std::vector<Engine::Handle<UISlotArea>> _slotArea;
};

/// The list form of the chosen area's stages.
class StageListPicker : public Engine::Component, public ISelectReciever {
public:
    void UpdateUI();
    void SelectOf(int selectNum) override;
    void ActionOf(int) override {}

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.Field("_slots", &StageListPicker::_slots);
        type.Method("SelectOf", &StageListPicker::SelectOf);
    }

    void OnEnabled() override { UpdateUI(); }

private:
    std::vector<Engine::Handle<UISlotStage>> _slots;
};

class UISelectSpeed final : public AreaListPicker {
public:
    static void Describe(Engine::TypeBuilder<UISelectSpeed>& type);
    GameType Mode() const override { return GameType::Speed; }
};

class UISelectMatch final : public AreaListPicker {
public:
    static void Describe(Engine::TypeBuilder<UISelectMatch>& type);
    GameType Mode() const override { return GameType::Match; }
};

class UISelectInfinity final : public AreaListPicker {
public:
    static void Describe(Engine::TypeBuilder<UISelectInfinity>& type);
    GameType Mode() const override { return GameType::Infinity; }
};

class UISelectSpeedStep final : public StageListPicker {
public:
    static void Describe(Engine::TypeBuilder<UISelectSpeedStep>& type);
};

class UISelectMatchStep final : public StageListPicker {
public:
    static void Describe(Engine::TypeBuilder<UISelectMatchStep>& type);
};

} // namespace OrbPackage::Climbing
