/*
 * Makes holds, stumps and rival markers from templates, and applies changes to the live holds as a
 * group. Columns count from the centre, and `OfColumn` turns them into list positions for the
 * meshes and colours, so these lists need an entry for each column. While enabled, the provider
 * listens to the climb's coin fever and, on a change, hands coins to the holds above the player or
 * takes them back from every hold.
 */
#include "game/model/wall/HolderProvider.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

namespace {

/// The entry of a list that runs from the leftmost column to the rightmost.
template <class T>
const T& OfColumn(const std::vector<T>& list, int column)
{
    // With five entries, column -2 gives -2 + 5 - 2 - 1 = 0 and column 2 gives 4. With four, the
    // columns run from -1 to 2. `at` throws for a column outside the list.
    const int count = static_cast<int>(list.size());
    return list.at(column + count - count / 2 - 1);
}

} // namespace

void HolderProvider::Describe(Engine::TypeBuilder<HolderProvider>& type)
{
    type.Field("_holder", &HolderProvider::_holder);
    type.Field("_ghostHolder", &HolderProvider::_ghostHolder);
    type.Field("_holderStartMark", &HolderProvider::_holderStartMark);
    type.Field("_holderEndMark", &HolderProvider::_holderEndMark);
    type.Field("_holderBone", &HolderProvider::_holderBone);
    type.Field("_holderLine", &HolderProvider::_holderLine);
    type.Field("_boneMesh", &HolderProvider::_boneMesh);
    type.Field("_mesh", &HolderProvider::_mesh);
    type.Field("_activeMesh", &HolderProvider::_activeMesh);
    type.Field("_holderCrackEffect", &HolderProvider::_holderCrackEffect);
    type.Field("_buzzerPrefab", &HolderProvider::_buzzerPrefab);
    type.Field("_indexColor", &HolderProvider::_indexColor);
}

int HolderProvider::RightmostColumn() const
{
    return static_cast<int>(_mesh.size()) / 2;
}

int HolderProvider::LeftmostColumn() const
{
    return RightmostColumn() - static_cast<int>(_mesh.size()) + 1;
}

Engine::Mesh* HolderProvider::GetHolderMesh(int xPos) const
{
    return OfColumn(_mesh, xPos);
}

Engine::Mesh* HolderProvider::GetActiveMesh(int xPos) const
{
    return OfColumn(_activeMesh, xPos);
}

Engine::Color HolderProvider::GetHolderColor(int xPos) const
{
    return OfColumn(_indexColor, xPos);
}

Holder* HolderProvider::GetHolder(const HolderProperty& prop) const
{
    Holder* holder = Engine::Instantiate(_holder);
    holder->Init(GetHolderMesh(prop._xIndex), GetActiveMesh(prop._xIndex), prop);
    return holder;
}

Holder* HolderProvider::GetHolder(int xIndex) const
{
    // The look is picked by the centred column, and then the stored index is put back to the
    // caller's count from the left: with five columns, `xIndex` 0 takes the look of column -2 but
    // stores 0.
    Holder* holder = GetHolder({._xIndex = LeftmostColumn() + xIndex});
    holder->_property._xIndex = xIndex;
    return holder;
}

Holder* HolderProvider::GetGhostHolder() const
{
    return Engine::Instantiate(_ghostHolder);
}

Holder* HolderProvider::AppendBoneHolder(const Engine::SceneObject* broken) const
{
    Holder* bone = Engine::Instantiate(_holderBone, broken->Parent());
    bone->Owner().SetPosition(broken->Position());
    // Without a `Holder` on the broken object, the stump keeps its template's look.
    if (const auto* holder = broken->Get<Holder>()) {
        const int column = holder->_property._xIndex;
        Engine::Mesh* mesh = OfColumn(_boneMesh, column);
        bone->Init(mesh, mesh, {._xIndex = column});
    }
    return bone;
}

void HolderProvider::ReplaceWithBone(Holder& holder) const
{
    // The stump copies parent and position from the hold, so it is made before the hold is
    // destroyed.
    AppendBoneHolder(holder.Trans());
    holder.Owner().Destroy();
}

void HolderProvider::OnCoinFeverTime(bool isCoinFever)
{
    // `exchange` stores the new state and returns the old one, so a repeated value does not hand
    // out coins twice.
    if (isCoinFever == std::exchange(_coinFeverActived, isCoinFever))
        return;
    if (isCoinFever)
        AttachInstanceItemToAllHolder(FieldItemType::Coin);
    else
        DetachInstantItemFromAllHolder();
}

void HolderProvider::AttachInstanceItemToAllHolder(FieldItemType itemType)
{
    const Engine::SceneObject* body = PlayerState::Main->Body();
    for (Holder* holder : _allHolder)
        if (body && holder->Pos().y > body->Position().y)
            holder->AttachInstantItem(itemType);
}

void HolderProvider::DetachInstantItemFromAllHolder()
{
    for (Holder* holder : _allHolder)
        holder->DetachInstantItem();
}

void HolderProvider::DeactiveHolderAboveAt(float height)
{
    // A hold exactly at `height` counts as above it.
    for (Holder* holder : _allHolder)
        if (holder->Pos().y >= height)
            holder->Deactive();
}

void HolderProvider::OnEnabled()
{
    if (GameState* climb = GameState::Instance())
        climb->_isCoinFeverTime.Add(this, &HolderProvider::OnCoinFeverTime);
}

void HolderProvider::OnDisabled()
{
    if (GameState* climb = GameState::Instance())
        climb->_isCoinFeverTime.RemoveAllOf(this);
}

} // namespace OrbPackage::Climbing
