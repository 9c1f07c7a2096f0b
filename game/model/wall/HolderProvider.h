#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

/// The templates, meshes and colours from which a scene's wall is built, and the list of its live
/// holds. There are as many columns as `_mesh` has entries; column 0 is the middle one.
/// It also lays out the coins of a coin fever, and takes them back.
class HolderProvider final : public Singleton<HolderProvider> {
public:
    static void Describe(Engine::TypeBuilder<HolderProvider>& type);

    /// In the order in which they were enabled.
    std::vector<Engine::Handle<Holder>>& AllHolder() { return _allHolder; }
    /// The layer that holds lie on, for rays.
    Engine::LayerMask HolderLayerMask() const { return _holder->Owner().OnLayer(); }

    int RightmostColumn() const;
    int LeftmostColumn() const;
    Engine::Mesh* GetHolderMesh(int xPos) const;
    Engine::Mesh* GetActiveMesh(int xPos) const;
    Engine::Color GetHolderColor(int xPos) const;

    /// These two make a hold that has only its look. `xIndex` counts from the leftmost column.
    Holder* GetHolder(const HolderProperty& prop) const;
    Holder* GetHolder(int xIndex) const;
    Holder* GetGhostHolder() const;
    /// Puts a stump where a hold is about to be destroyed.
    Holder* AppendBoneHolder(const Engine::SceneObject* broken) const;
    void ReplaceWithBone(Holder& holder) const;

    void OnCoinFeverTime(bool isCoinFever);
    /// To every free hold above the player.
    void AttachInstanceItemToAllHolder(FieldItemType itemType);
    void DetachInstantItemFromAllHolder();
    void DeactiveHolderAboveAt(float height);

    Engine::Handle<Holder> _holder;
    /// Marks a rival's lane.
    Engine::Handle<Holder> _ghostHolder;
    /// Stand at the first and the last note of a song.
    Engine::Handle<Engine::SceneObject> _holderStartMark;
    Engine::Handle<Engine::SceneObject> _holderEndMark;
    Engine::Handle<Holder> _holderBone;
    Engine::Handle<HolderLine> _holderLine;
    Engine::Handle<Engine::SceneObject> _holderCrackEffect;
    Engine::Handle<Engine::SceneObject> _buzzerPrefab;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    // From the leftmost column to the rightmost.
    std::vector<Engine::Handle<Engine::Mesh>> _boneMesh;
    std::vector<Engine::Handle<Engine::Mesh>> _mesh;
    std::vector<Engine::Handle<Engine::Mesh>> _activeMesh;
    std::vector<Engine::Color> _indexColor;

    std::vector<Engine::Handle<Holder>> _allHolder;
    bool _coinFeverActived = false;
};

} // namespace OrbPackage::Climbing
