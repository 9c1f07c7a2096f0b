#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/GameType.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRecord.h"

#include <vector>

namespace OrbPackage::Climbing {

class StageMap;
class StagePicker;

/// The tag over one stage marker of the chosen area: its number, or what the player won there.
class StageSlot : public Engine::Component {
public:
    int Index() const { return _index; }
    /// Also run when the slot is enabled.
    void UpdateUI();
    void OnButtonSelect();

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.Field("_index", &StageSlot::_index);
        type.Field("_selectMark", &StageSlot::_selectMark);
        type.Field("_tNum", &StageSlot::_tNum);
        type.Field("_lockedMark", &StageSlot::_lockedMark);
        type.Method("OnButtonSelect", &StageSlot::OnButtonSelect);
    }

    void OnEnabled() override { UpdateUI(); }
    /// What the stage's record shows in place of the number.
    virtual void ShowRecord(const Area& area, const StageRecord& record) = 0;
    virtual const char* SelectSound() const { return nullptr; }

    Engine::Handle<Engine::Label> _tNum;

private:
    int _index = 0;
    Engine::Handle<Engine::SceneObject> _selectMark;
    /// Optional: shown on a stage that is not open yet.
    Engine::Handle<Engine::SceneObject> _lockedMark;
};

/// A cleared Speed stage shows its medal.
class SpeedStageSlot final : public StageSlot {
public:
    static void Describe(Engine::TypeBuilder<SpeedStageSlot>& type);

private:
    void ShowRecord(const Area& area, const StageRecord& record) override;
    const char* SelectSound() const override { return "select"; }

    Engine::Handle<Engine::Image> _iMedal;
};

/// A Match stage shows how often it was won.
class MatchStageSlot final : public StageSlot {
public:
    static void Describe(Engine::TypeBuilder<MatchStageSlot>& type);

private:
    void ShowRecord(const Area& area, const StageRecord& record) override;

    Engine::Handle<Engine::SceneObject> _oWinMark;
    Engine::Handle<Engine::Label> _tWin;
};

/// The choice of a stage among the markers that pop up over the chosen area. It starts on the
/// furthest stage reached, and a tap on an open stage chooses it and sends "SELECT".
class StagePicker : public UpdatableMonobehaviour {
public:
    virtual GameType Mode() const = 0;
    /// The area must have at least as many stages.
    int SlotCount() const { return static_cast<int>(_slots.size()); }

    void RefreshSlot();
    void OnSelectStage(int index);
    void OnButtonNext();

    void OnLateUpdate(float, float, float, float) override;

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.Field("_slots", &StagePicker::_slots);
        type.Field("_uiOffset", &StagePicker::_uiOffset);
        type.Method("OnButtonNext", &StagePicker::OnButtonNext);
        type.Method("OnSelectStage", &StagePicker::OnSelectStage);
    }

    StagePicker()
    {
        onUpdate = false;
        onLateUpdate = true;
    }

    void DoOnEnable() override;

private:
    StageMap* Map();

    std::vector<Engine::Handle<StageSlot>> _slots;
    Engine::Vec2 _uiOffset{0};
    Engine::Handle<StageMap> _map;
};

class UISpeedStageSelect final : public StagePicker {
public:
    static void Describe(Engine::TypeBuilder<UISpeedStageSelect>& type);
    GameType Mode() const override { return GameType::Speed; }
};

class UIMatchStageSelect final : public StagePicker {
public:
    static void Describe(Engine::TypeBuilder<UIMatchStageSelect>& type);
    GameType Mode() const override { return GameType::Match; }
};

} // namespace OrbPackage::Climbing
