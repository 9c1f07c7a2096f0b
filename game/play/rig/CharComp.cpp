/*
 * Dresses a character and keeps its rig in shape. Characters enter a static list on creation,
 * through which the player's and the rivals' are looked up. Gloves and accessories are copied onto
 * the model, and the cloth and trails found on those copies are remembered so that they can be
 * reset or paused together. A showcase model also listens to the shop selection and changes its
 * outfit with it. Wrists are realigned at both update steps, and the remaining components adjust
 * bone scale, tail and trial outfits.
 */
#include "game/play/rig/CharComp.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/play/avatar/PlayerRivalControl.h"
#include "game/play/rig/AccessoryAttachment.h"
#include "game/play/rig/ToolsCharacters.h"

namespace OrbPackage::Climbing {

void Wrist::Describe(Engine::TypeBuilder<Wrist>& type)
{
    type.Field("_bone", &Wrist::_bone);
    type.Field("_up", &Wrist::_up);
    type.Field("_forearm", &Wrist::_forearm);
    type.Field("_rotOffset", &Wrist::_rotOffset);
    type.Field("_forearmTwist", &Wrist::_forearmTwist);
    type.Field("_twistOffset", &Wrist::_twistOffset);
    type.Field("_twistRatio", &Wrist::_twistRatio);
}

void Wrist::Twist(bool isGeneric) const
{
    if (!_bone)
        return;
    _bone->LookAt(_forearm->Position(), _up->Position());
    // LookAt has just replaced the rotation, so the offset is applied afresh and does not build up
    // over repeated calls. Multiplying on the right turns the bone about its own axes.
    _bone->SetLocalRotation(_bone->LocalRotation() * Engine::FromEuler(_rotOffset));
    if (!_forearmTwist)
        return;

    // Measures how far the hand is rolled against the forearm, about the forearm's right axis.
    const float twist =
        _twistOffset + Engine::SignedAngle(_bone->Up(), _forearm->Up(), _forearm->Right());
    // The angle is folded to the shorter way round before the ratio is applied. A twist of 210
    // degrees counts as -150, so a ratio of 0.5 gives -75 and not 105.
    const Engine::Quat share =
        Engine::AngleAxis(_twistRatio * Engine::DeltaAngle(0, twist), Engine::Axis::Right);
    // A child inherits the forearm's rotation and needs the share alone; a sibling does not, so
    // the forearm's own rotation is multiplied in first.
    _forearmTwist->SetLocalRotation(isGeneric ? share : _forearm->LocalRotation() * share);
}

using Engine::SceneObject;

namespace {

constexpr std::string_view WornLayer = "Playable";
constexpr float ShowcaseSettleSeconds = 0.2f;

/// In the order of the anchors.
std::array<const SceneObject*, AccessoryAttachment::AnchorCount> PartsOf(const Accessory& item)
{
    // AttachAccessory matches parts to anchors by index, so a change of order here or in the
    // anchor table must be made in both.
    return {item._headCenter, item._headLeft,  item._headRight, item._backCenter,
            item._backLeft,   item._backRight, item._handLeft,  item._handRight};
}

/// The equipped accessories and the one at `index` of the shop, for which the oldest makes room.
std::vector<std::string> AccessoriesWithPreview(const GameState& game, int index)
{
    // With nothing selected the model wears no accessories, not even the equipped ones.
    if (index < 0)
        return {};
    // A copy, so that trying something on leaves the player's equipped list as it is.
    std::vector<std::string> worn = UserData::Instance()->_accessoryList;
    const std::string& previewed = Item::accessoryList.at(index)->id;
    if (game._disableItemPreview || std::ranges::count(worn, previewed) > 0)
        return worn;

    // With a limit of three, previewing d over a, b, c gives b, c, d. The test for an empty list
    // keeps erase valid when the limit is zero.
    if (!worn.empty() && std::ssize(worn) >= PrefClimb::Instance()->_maxAccessoryNum)
        worn.erase(worn.begin());
    worn.push_back(previewed);
    return worn;
}

/// Calls a member function of each effect that still exists.
template <class Effect>
void Tell(const std::vector<Engine::Handle<Effect>>& effects, void (Effect::*operation)())
{
    for (Effect* effect : effects)
        if (effect)
            (effect->*operation)();
}

} // namespace

void CharComp::Describe(Engine::TypeBuilder<CharComp>& type)
{
    type.Field("_isPlayerChar", &CharComp::_isPlayerChar);
    type.Field("_showcaseModel", &CharComp::_showcaseModel);
    type.Field("_genericAnimMode", &CharComp::_genericAnimMode);
    type.Field("_baseCharObj", &CharComp::_baseCharObj);
    type.Field("_fingerObj", &CharComp::_fingerObj);
    type.Field("_gloveBaseMesh", &CharComp::_gloveBaseMesh);
    type.Field("_wristLeft", &CharComp::_wristLeft);
    type.Field("_wristRight", &CharComp::_wristRight);
    type.Field("_accessoryAttachment", &CharComp::_accessoryAttachment);
    type.Method("AccessoryReset", &CharComp::AccessoryReset);
    type.Method("AccessoryDisbleTime", &CharComp::AccessoryDisbleTime);
}

CharComp* CharComp::GetPlayerCharComp()
{
    for (CharComp* character : list)
        if (character && character->_isPlayerChar && !character->_showcaseModel)
            return character;
    return nullptr;
}

CharComp* CharComp::GetRivalCharComp(int rivalIndex)
{
    for (CharComp* character : list) {
        if (!character || character->_isPlayerChar)
            continue;
        // A character without this control on its base object is passed over, whatever index is
        // asked for.
        const auto* rival = character->_baseCharObj->Get<PlayerRivalControl>();
        if (rival && rival->RivalIndex() == rivalIndex)
            return character;
    }
    return nullptr;
}

SceneObject* CharComp::FindChild(SceneObject* t, std::string_view name)
{
    return t->Name() == name ? t : t->FindDescendant(name);
}

void CharComp::OnCreated()
{
    list.emplace_back(this);
}

void CharComp::DoOnEnable()
{
    if (_showcaseModel && Tools::Instance())
        GameState::Instance()->_selectedItemIndex.Add(this, &CharComp::OnPreviewItemChange);
}

void CharComp::DoOnDisable()
{
    // Also drops a pending AccessoryEnableAtTime.
    StopAllSequences();
    std::erase(list, this);
    if (GameState* climb = GameState::Instance(); _showcaseModel && climb)
        climb->_selectedItemIndex.RemoveAllOf(this);
}

void CharComp::WearGlove(const Glove& glove, Engine::Material* material)
{
    // The handle holds one glove, so the old one has to go before the new one takes its place.
    if (_equippedGlove)
        _equippedGlove->Destroy();
    _equippedGlove = ToolsCharacters::AttachGloveToCha(_baseCharObj, *_gloveBaseMesh,
                                                       *glove._skinMesh, material);
    _equippedGlove->SetLayer(Engine::Layer::Named(WornLayer));
    if (_fingerObj)
        _fingerObj->SetActive(glove._isOpenFinger);
}

void CharComp::AttachAccessory(const std::vector<std::string>& accList)
{
    // These handles belong to the copies about to be removed from the anchors; AttachObject fills
    // the lists again.
    _accCloth.clear();
    _accTrail.clear();
    const auto anchors = _accessoryAttachment.Anchors();
    for (SceneObject* anchor : anchors)
        TransformExtension::ClearImmediate(anchor);

    // An unknown id is skipped, and an empty list leaves the anchors bare.
    for (const std::string& id : accList)
        if (const Accessory* accessory = Item::Find<Accessory>(id)) {
            const auto parts = PartsOf(*accessory);
            for (std::size_t i = 0; i < parts.size(); ++i)
                AttachObject(anchors[i], parts[i], WornLayer);
        }
    // Waits until all the parts are in place, so that their cloth and trails start together.
    AccessoryReset();
}

SceneObject* CharComp::AttachObject(SceneObject* trans, const SceneObject* part,
                                    std::string_view layerName)
{
    SceneObject* copy = TransformExtension::AttachObject(trans, part, layerName, false);
    if (!copy)
        return nullptr;
    // Looks on the root of the copy. What is found here is what later resets and pauses can reach.
    if (auto* cloth = copy->Get<AccessoryCloth>())
        AttachCloth(*cloth);
    if (auto* trail = copy->Get<AccessotyTrail>())
        _accTrail.emplace_back(trail);
    return copy;
}

void CharComp::AttachCloth(AccessoryCloth& cloth)
{
    _accCloth.emplace_back(&cloth);
    cloth.InitCollider(_accessoryAttachment._sphereColliders);
    if (const SceneObject* land = _showcaseModel ? ShowcaseLand() : nullptr) {
        // The capsule is reset before the cloth is given it. A ground without a capsule yields
        // null, which InitCapsuleCollider ignores.
        if (auto* growing = land->Get<IShowcaseLand>())
            growing->ResetCollider();
        cloth.InitCapsuleCollider(land->Get<Engine::CapsuleCollider>());
    }
}

SceneObject* CharComp::ShowcaseLand() const
{
    // A reference to the static handle, so the result of the tag search is kept for all characters
    // of the same side. The search runs again if the handle becomes empty.
    Engine::Handle<SceneObject>& land = _isPlayerChar ? _showcaseLand1 : _showcaseLand2;
    if (!land)
        land = Engine::FindObjectTagged(_isPlayerChar ? "ShowcaseLand1" : "ShowcaseLand2");
    return land;
}

void CharComp::AccessoryReset()
{
    Tell(_accCloth, &AccessoryCloth::Reset);
    Tell(_accTrail, &AccessotyTrail::Reset);
}

void CharComp::AccessoryDisbleTime(float time)
{
    Tell(_accCloth, &AccessoryCloth::DisableCloth);
    Tell(_accTrail, &AccessotyTrail::DisableTrail);
    // Returns at once; the sequence switches everything back on later.
    StartSequence(AccessoryEnableAtTime(time));
}

Engine::Sequence CharComp::AccessoryEnableAtTime(float time)
{
    co_await Engine::Seconds(time);
    Tell(_accCloth, &AccessoryCloth::EnableCloth);
    // Enabling a trail also resets it, so the path from before the pause is not drawn.
    Tell(_accTrail, &AccessotyTrail::EnableTrail);
}

void CharComp::OnPreviewItemChange(int index)
{
    const GameState& game = *GameState::Instance();
    if (!game._usePreviewItem.Value()) {
        ToolsCharacters::PlaceGloveOnPlayerCha(this);
        ToolsCharacters::PlaceAccOnPlayerCha(this);
        // Going back to the equipped outfit holds cloth and trails for 0.2 seconds, overriding the
        // restart that dressing has just made.
        AccessoryDisbleTime(ShowcaseSettleSeconds);
        return;
    }

    ToolsCharacters::PlaceGlovePreviewOnPlayerCha(this);
    // The glove preview runs for any item type, but the index is looked up among accessories just
    // when that type is selected. Otherwise it would refer to another list.
    if (game._selectedItemType == ItemType::Accessory)
        AttachAccessory(AccessoriesWithPreview(game, index));
    else
        ToolsCharacters::PlaceAccOnPlayerCha(this);
}

void CharComp::AttachBodyParts()
{
    if (auto* avatar = _baseCharObj->Get<Avatar>())
        avatar->FindBodyParts();
}

void CharComp::TwistWrists()
{
    // Safe to repeat within a frame, since each call works the wrist out again from the forearm.
    _wristLeft.Twist(_genericAnimMode);
    _wristRight.Twist(_genericAnimMode);
}

template <class Scale>
void BodyScale::Target<Scale>::Describe(Engine::TypeBuilder<Target>& type)
{
    type.Field("target", &Target::target);
    type.Field("scale", &Target::scale);
}

void BodyScale::Describe(Engine::TypeBuilder<BodyScale>& type)
{
    type.Field("scaleTarget", &BodyScale::scaleTarget);
    type.Field("nonuniformScaleTarget", &BodyScale::nonuniformScaleTarget);
}

void BodyScale::OnLateFrame()
{
    // The factor replaces the bone's scale instead of multiplying it, so it does not grow from
    // frame to frame.
    for (const auto& [target, scale] : scaleTarget)
        target->SetLocalScale(Engine::Vec3(scale));
    for (const auto& [target, scale] : nonuniformScaleTarget)
        target->SetLocalScale(scale);
}

void ChaTailAnim::Describe(Engine::TypeBuilder<ChaTailAnim>& type)
{
    type.Field("_sprintBone", &ChaTailAnim::_sprintBone);
    type.Field("_curve", &ChaTailAnim::_curve);
}

void ChaTailAnim::OnLateUpdate(float, float, float currentTime, float)
{
    Engine::Vec3 axis = _sprintBone->BoneAxis();
    // The curve's value is the new z itself, not an amount added to the last one.
    axis.z = _curve.Evaluate(currentTime);
    _sprintBone->SetBoneAxis(axis);
}

void CharOption::Describe(Engine::TypeBuilder<CharOption>& type)
{
    type.Field("_comp", &CharOption::_comp);
    type.Field("_chaObj", &CharOption::_chaObj);
    type.Field("_glove", &CharOption::_glove);
    type.Field("_mat", &CharOption::_mat);
    type.Field("_accNames", &CharOption::_accNames);
    type.Method("UpdateModel", &CharOption::UpdateModel);
}

void CharOption::UpdateModel()
{
    AttachGloveToCha(_chaObj, *_comp->GloveBaseMesh(), *_glove, _mat);
    // An empty list leaves the present accessories on, whereas passing it to AttachAccessory would
    // remove them.
    if (!_accNames.empty())
        _comp->AttachAccessory(_accNames);
}

} // namespace OrbPackage::Climbing
