#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldLabel.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/flow/SceneActions.h"
#include "game/editor/StageMakerState.h"

namespace OrbPackage::Climbing {

/// The stage editor's scene: one hold view under `_aHolder` for each entry of the model's list,
/// kept in step as holds are inserted, removed and changed. The screen and the pointer edit the
/// model through it; it shows the chosen hold with `_selectHolderMark`.
///
/// Views stand `_dist` apart, a column across and a hold up, the first one hold above `_aHolder`.
class StageMaker final : public Singleton<StageMaker>, public ISnippetEditor {
public:
    static void Describe(Engine::TypeBuilder<StageMaker>& type);

    /// Adds a hold at the index, reached from the one below by a switch or a straight step; the
    /// holds above keep their step kinds and move.
    void InsertHolder(int index, bool isSwitch);
    void RemoveHolder(int index);
    /// Draws the entry again.
    void UpdateHolder(int index);
    void ReAlignFrom(int fromIndex);
    void BuildFromHolderList();
    Engine::SceneObject* InstantiateHolder(int xIndex, int yIndex, bool handSide);
    void OnCurrentIndexChange(int index);
    void UndoCallback();

    /// Writes the model's file in its mode's form. Throws Engine::StorageError.
    void Save();
    /// Reads the model's file again. Throws Engine::ContentError, and then changes nothing.
    void Load();

    void SetSnippet(HolderEventSnippet* snippet) override;
    bool IsOpen() const override { return true; }
    void LoadSnippetInRuntime() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The list is rebuilt from the model's text only when it is empty, so that edits outlast a
    /// visit to another scene.
    void BuildListOnce();
    void ChooseTopHold();
    Engine::Vec3 LocalPositionOf(int xIndex, int yIndex, bool handSide) const;
    void PlaceView(int index);

    bool _isSnippetMode = false;
    Engine::Handle<Engine::SceneObject> _aHolder;
    /// A HolderMakerComp whose collider is on the hold layer.
    Engine::Handle<Engine::SceneObject> _holderPrefab;
    Engine::Handle<Engine::SceneObject> _selectHolderMark;
    Engine::Handle<StageMakerState> _state;
    Engine::Vec2 _dist;
};

/// One hold of the stage editor: a disc in its column's colour, its index, its events' labels,
/// and copies of its item and events that show what they are.
class HolderMakerComp final : public Engine::Component, public IHolderMaker {
public:
    static void Describe(Engine::TypeBuilder<HolderMakerComp>& type);

    Engine::SceneObject* GetTransform() override { return &Owner(); }
    void SetText(const std::string& str) override;
    void UpdateHolderInfo(const HolderProperty& prop) override;

private:
    void AttachShowcase(const Engine::SceneObject* showcase, const HolderEvent* event);

    Engine::Handle<Engine::SpriteRenderer> _spr;
    /// Entry k for column k - 2.
    std::vector<Engine::Color> _color;
    Engine::Handle<Engine::WorldLabel> _text;
    Engine::Handle<Engine::WorldLabel> _eventText;
    Engine::Handle<Engine::SceneObject> _aAttachItem;
};

/// Loads the editor's background scene beside it, and lets the state machine go on at once.
class MakerBgLoader final : public InitSceneFromPM {
public:
    static void Describe(Engine::TypeBuilder<MakerBgLoader>& type);

    void InitScene(std::function<void()> callback) override;
    void InitEnd();

private:
    std::function<void()> _callback;
};

} // namespace OrbPackage::Climbing
