#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/editor/StageMaker.h"
#include "game/model/wall/HolderEventItem.h"

/// The stage editor's screen: buttons that add a hold above the chosen one, remove it, step
/// through the holds, put a coin or power on it and choose an event, with the panel of the chosen
/// hold's event of one kind, and Save and Load.
namespace OrbPackage::Climbing {

class UIHolderEventSlot;

class UIStageMaker final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIStageMaker>& type);

    void OnCurrentEditIndex(int index);
    /// The other hand, in the same column.
    void OnButtonStraight();
    /// The same hand, one column towards its side.
    void OnButtonSwitch();
    /// One hand's width to the left of the chosen hold, by whichever step reaches it.
    void OnButtonLeft();
    void OnButtonRight();
    /// Never the first hold.
    void OnButtonRemove();
    void OnButtonNext();
    void OnButtonPrev();
    void OnToggleItemCoin() { OnToggleItem(FieldItemType::Coin); }
    void OnToggleItemPower() { OnToggleItem(FieldItemType::Power); }
    void OnToggleItem(FieldItemType item);
    /// The first press chooses the kind and gives the hold its event; the next ones take it off
    /// and put it on again.
    void OnButtonEventSelect(const std::string& eventName);
    void OnButtonSave();
    void OnButtonLoad();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void AddAbove(bool isSwitch);
    int Current() const { return _state->_currentEditIndex.Value(); }

    Engine::Handle<StageMakerState> _state;
    Engine::Handle<StageMaker> _maker;
    /// Entry 0 for a coin, 1 for power.
    Engine::Handle<TabSelect> _itemTab;
    Engine::Handle<UIHolderEventSlot> _eventSlot;
    /// One for each kind of `_holderEventTypeList`, shown while the chosen hold has that event.
    std::vector<Engine::Handle<Engine::SceneObject>> _holderEventChenck;
    Engine::Handle<Tab> _currentEventSelect;
    std::vector<HolderEventType> _holderEventTypeList;
    HolderEventType _selectedEvent = HolderEventType::None;
};

/// The chosen hold's event of one kind: whether it has one, and its two arguments, which can be
/// typed, stepped or switched between the catalogue's two values.
class UIHolderEventSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIHolderEventSlot>& type);

    void ChangeType(HolderEventType type);
    void OnCurrentEditIndex(int index);
    void UpdateEventType(const HolderProperty& p);
    void SetArg(int argIndex, float f);
    void OnInputEditEnd_0() { OnInputEditEnd(0); }
    void OnInputEditEnd_1() { OnInputEditEnd(1); }
    void OnButtonLeft(int argNum) { StepArg(argNum, -1); }
    void OnButtonRight(int argNum) { StepArg(argNum, 1); }
    void OnButtonDefaultArg(int argNum);
    /// Gives the chosen hold the kind's default event, or takes its event away.
    void OnToggleEvent();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnInputEditEnd(int argNum);
    void StepArg(int argNum, float direction);
    HolderProperty* ChosenHold();

    HolderEventType _type = HolderEventType::None;
    Engine::Handle<Engine::Label> _tName;
    /// Entry 1 while the argument is the one that leaves the choice to the game.
    std::vector<Engine::Handle<TabSelect>> _inputTab;
    Engine::Handle<Engine::SceneObject> _checkMark;
    std::vector<Engine::Handle<Engine::TextField>> _inputField;
    Engine::Handle<Engine::SceneObject> _argAnchor;
    Engine::Handle<StageMakerState> _state;
    int _currentIndex = -1;
    Engine::Handle<HolderEventItem> _holderItem;
};

/// The name of the snippet being edited, its opening from the editor's file, and its saving into
/// the catalogue.
class UIStageMakerSnippet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIStageMakerSnippet>& type);

    void UpdateTitle();
    /// Reads the snippet's steps again from the file that the editor was opened on.
    void OnButtonOpenSnippetState();
    void OnButtonSaveSnippetState();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Label> _tName;
};

/// Shows a refusal or a result of the editor's screens.
void ToastEditorText(std::string_view key, std::string_view argument = {});

/// The stage editor's classes, which only the development tool knows.
void RegisterEditor();

} // namespace OrbPackage::Climbing
