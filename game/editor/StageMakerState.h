#pragma once

#include "framework/core/Observable.h"
#include "framework/core/data/Model.h"
#include "game/model/wall/HolderEventSnippet.h"

#include <filesystem>

namespace OrbPackage::Climbing {

/// As content and the editor's buttons name the kinds of event; nothing for another name.
std::optional<HolderEventType> HolderEventTypeNamed(std::string_view name);

/// A hold of the stage editor as the scene shows it.
class IHolderMaker {
public:
    virtual Engine::SceneObject* GetTransform() = 0;
    virtual void SetText(const std::string& str) = 0;
    virtual void UpdateHolderInfo(const HolderProperty& prop) = 0;

protected:
    virtual ~IHolderMaker() = default;
};

/// One hold of the list being edited, and how it is reached from the one below.
struct HolderEditorProp {
    static void Describe(Engine::TypeBuilder<HolderEditorProp>& type);

    void UpdateHolderInfo() const;

    Engine::Handle<IHolderMaker> _target;
    /// True for a switch (the same hand, one column on), false for a straight step (the other
    /// hand, the same column).
    bool _fromPrevToHereDir = false;
    HolderProperty _prop;
};

/// The stage editor's model: the holds of a designed stage from the bottom up, or the steps of a
/// snippet, with the one chosen for editing and the text made from them.
///
/// The list keeps two rules. A hold's hand is the one that takes it: a straight step changes hands
/// and a switch keeps the hand, and the first hold, when straight, is for the right hand. A switch
/// moves one column towards its hand's side. Heights are in metres, half a metre a hold.
class StageMakerState final : public Model<StageMakerState> {
public:
    enum EditMode { Stage = 0, Snippet = 1 };

    static void Describe(Engine::TypeBuilder<StageMakerState>& type);

    /// True for the right hand; false for an index outside the list.
    bool GetHandSideOf(int index) const;
    /// Puts each hold from there up in the column that its step kind gives.
    void ReAlignFrom(int fromIndex);

    void BuildHolderListFromZippedStage();
    void BuildHolderListFromSnippet();
    /// Replaces the list with these holds, which keep their columns.
    void SetHolds(const std::vector<HolderProperty>& holds);
    /// The same for a snippet's steps, which stand straight above one another in column 0.
    void SetSnippetSteps(const std::vector<HolderProperty>& steps);
    std::vector<HolderProperty> Holds() const;

    /// Writes the text of the current mode.
    void SaveToState();
    void ListToOutput();
    void ListToSnippetOutput();
    std::string ListToString() const;
    std::string ListToOnlyEventString() const;

    /// At least the asset's value, and high enough for the list.
    void GrowMaxHeightToList();
    bool IsWithin(int index) const { return index >= 0 && index < std::ssize(_list); }

    static constexpr float MetresPerHold = 0.5f;

    int _editMode = Stage;
    float _maxHeight = 0;
    /// Between columns (x) and between holds (y), in units.
    Engine::Vec2 _holderDist;
    /// -1 when no hold is chosen.
    ObservableInt _currentEditIndex;
    /// Compressed stage text to begin with.
    std::string _zippedStage;
    std::string _output;
    std::string _zippedOutput;
    std::vector<HolderEditorProp> _list;
    Engine::Handle<HolderEventSnippet> _snippet;
    /// Where Save writes and Load reads; empty when the editor was opened on nothing.
    std::filesystem::path _file;
};

} // namespace OrbPackage::Climbing
