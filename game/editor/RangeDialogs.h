#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/editor/StageMakerState.h"
#include "game/model/wall/HolderEventItem.h"

/// The stage editor's dialogs that put an event, an item or a hold type on a range of holds, one
/// every so many holds, and take it off again.
///
/// A range is two hold indices, S and E, and a walk from S stops before E. The interval from one
/// placement to the next is drawn afresh each time between its two fields. Every press reads all
/// of its fields first and refuses, saying why, a text that is no number, a range that starts below
/// 0 or ends before it starts, and an interval below 1, which would never advance.
namespace OrbPackage::Climbing {

/// What the three dialogs share: their model, their ranges and how they read them.
class RangeDialog : public Engine::Component {
public:
    /// An interval edited at its start becomes fixed: its end takes the same text.
    void OnISTEdit();

protected:
    struct Walk {
        int start = 0;
        int end = 0;
        int shortestStep = 1;
        int longestStep = 1;
    };

    template <class T>
    static void DescribeRanges(Engine::TypeBuilder<T>& type);

    void OnEnabled() override { _state = StageMakerState::Instance(); }

    /// The start range with its interval; nothing, after saying why, when a field is refused.
    std::optional<Walk> ReadWalk() const;
    std::optional<Walk> ReadRemoval() const;
    /// Whole numbers.
    static std::optional<int> ReadWhole(const Engine::TextField& field);
    static std::optional<float> ReadNumber(const Engine::TextField& field);
    int HolderCount() const { return static_cast<int>(_state->_list.size()); }

    Engine::Handle<StageMakerState> _state;
    Engine::Handle<Engine::TextField> _startRangeS;
    Engine::Handle<Engine::TextField> _startRangeE;
    Engine::Handle<Engine::TextField> _intervalRangeS;
    Engine::Handle<Engine::TextField> _intervalRangeE;
    Engine::Handle<Engine::TextField> _removeRangeS;
    Engine::Handle<Engine::TextField> _removeRangeE;

private:
    static std::optional<Walk> ReadRange(const Engine::TextField& start,
                                         const Engine::TextField& end);
};

/// Puts an event of the chosen kind on every holds of a range, its arguments growing by their
/// increments at each placement; never on the top hold.
class UIStageMakerEventDlg final : public RangeDialog {
public:
    static void Describe(Engine::TypeBuilder<UIStageMakerEventDlg>& type);

    void UpdateUI();
    void OnToggleEvent(const std::string& eventName);
    void OnButtonEventArragne();
    void OnButtonEventRemove();

private:
    void OnEnabled() override;

    HolderEventType _eventType = HolderEventType::RockFall;
    /// Its children are the toggles of the kinds in the order of their numbers, WallCrack first.
    Engine::Handle<Engine::SceneObject> _aToggle;
    Engine::Handle<Engine::TextField> _arg1RangeS;
    Engine::Handle<Engine::TextField> _arg1RangeE;
    Engine::Handle<Engine::TextField> _arg2RangeS;
    Engine::Handle<Engine::TextField> _arg2RangeE;
    std::vector<Engine::Handle<Engine::Label>> _argName;
};

/// Puts a coin or power on holds of a range, up to the top hold.
class UIStageMakerItemDlg final : public RangeDialog {
public:
    static void Describe(Engine::TypeBuilder<UIStageMakerItemDlg>& type);

    void OnToggleItem(int index) { _itemIndex = index; }
    FieldItemType SelectedItem() const;
    void OnButtonItemArragne();
    void OnButtonItemRemove();

private:
    void OnEnabled() override;

    /// 0 for a coin, 1 for power.
    int _itemIndex = 0;
    Engine::Handle<Engine::Toggle> _coin;
    Engine::Handle<Engine::Toggle> _power;
};

/// There is one kind of hold, so this dialog only draws the holds of its range again.
class UIStageMakerHolderDlg final : public RangeDialog {
public:
    enum class HolderType { Normal };

    static void Describe(Engine::TypeBuilder<UIStageMakerHolderDlg>& type);

    void OnToggleItem(int index) { _holderIndex = index; }
    HolderType SelectedHolder() const { return HolderType::Normal; }
    void OnButtonHolderTypeArragne();
    void OnButtonHolderTypeRemove();

private:
    int _holderIndex = 0;
};

} // namespace OrbPackage::Climbing
