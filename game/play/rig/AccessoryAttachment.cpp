/*
 * Places the eight accessory anchors on a character's bones, and drives the cloth and trails of
 * what is worn there. One table ties each anchor's field to its object and bone names, and its
 * order is the common index for handles, positions and rotations. Grab records a layout in static
 * arrays, from which Attach and Reposition set it out on another model. The cloth part passes on
 * colliders and switches simulation, while the trail part blanks trails across a frame and then
 * restores their saved lengths.
 */
#include "game/play/rig/AccessoryAttachment.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

using Engine::SceneObject;

namespace {

struct Slot {
    const char* fieldName;
    Engine::Handle<SceneObject> AccessoryAttachment::* field;
    const char* objectName;
    const char* boneName;
};

// The order is a contract: accPos, accRot and the result of Anchors share this index, so 3 is the
// back centre in all of them. Anchors on the same bone differ by their recorded places.
constexpr std::array<Slot, AccessoryAttachment::AnchorCount> Slots{{
    {"_aHeadCenter", &AccessoryAttachment::_aHeadCenter, "pAccHeadC", "Bip001 Head"},
    {"_aHeadLeft", &AccessoryAttachment::_aHeadLeft, "pAccHeadL", "Bip001 Head"},
    {"_aHeadRight", &AccessoryAttachment::_aHeadRight, "pAccHeadR", "Bip001 Head"},
    {"_aBackCenter", &AccessoryAttachment::_aBackCenter, "pAccBackC", "Bip001 Spine1"},
    {"_aBackLeft", &AccessoryAttachment::_aBackLeft, "pAccBackL", "Bip001 Spine1"},
    {"_aBackRight", &AccessoryAttachment::_aBackRight, "pAccBackR", "Bip001 Spine1"},
    {"_aHandLeft", &AccessoryAttachment::_aHandLeft, "pAccHandL", "Bip001 L Hand"},
    {"_aHandRight", &AccessoryAttachment::_aHandRight, "pAccHandR", "Bip001 R Hand"},
}};

Engine::SphereCollider* FitSphere(SceneObject* bone, Engine::Vec3 center, float radius)
{
    if (!bone)
        return nullptr;
    // A sphere already on the bone is refitted, so repeated runs do not stack colliders.
    auto* sphere = bone->Get<Engine::SphereCollider>();
    if (!sphere)
        sphere = bone->Add<Engine::SphereCollider>();
    sphere->SetCenter(center);
    sphere->SetRadius(radius);
    return sphere;
}

std::vector<Engine::Handle<Engine::SphereCollider>> FitSpheres(const SceneObject& model)
{
    // A missing bone leaves a null entry instead of shortening the list, so InitCollider still
    // sees two entries and forms one pair, pelvis with spine.
    return {FitSphere(model.FindDescendant("Bip001 Pelvis"), {0.19f, 0, 0}, 0.19f),
            FitSphere(model.FindDescendant("Bip001 Spine"), {-0.13f, 0, 0}, 0.2f)};
}

} // namespace

void AccessoryAttachment::Describe(Engine::TypeBuilder<AccessoryAttachment>& type)
{
    for (const Slot& slot : Slots)
        type.Field(slot.fieldName, slot.field);
    type.Field("_sphereColliders", &AccessoryAttachment::_sphereColliders);
}

std::array<SceneObject*, AccessoryAttachment::AnchorCount> AccessoryAttachment::Anchors() const
{
    std::array<SceneObject*, AnchorCount> anchors{};
    for (int i = 0; i < AnchorCount; ++i)
        anchors[i] = this->*Slots[i].field;
    return anchors;
}

void AccessoryAttachment::Grab(SceneObject& model)
{
    // Clears the previous record, so that a slot without an anchor here does not pass on another
    // model's place.
    accPos = accRot = {};
    for (int i = 0; i < AnchorCount; ++i)
        if (SceneObject* anchor = model.FindDescendant(Slots[i].objectName)) {
            this->*Slots[i].field = anchor;
            accPos[i] = anchor->LocalPosition();
            accRot[i] = anchor->LocalEuler();
        }
    _sphereColliders = FitSpheres(model);
}

void AccessoryAttachment::Attach(SceneObject& model)
{
    for (const Slot& slot : Slots)
        if (SceneObject* bone = model.FindDescendant(slot.boneName))
            this->*slot.field = SceneObject::Create(slot.objectName, bone);
    // Has to follow the loop, since it moves the anchors that the handles now point to.
    Reposition();
    _sphereColliders = FitSpheres(model);
}

void AccessoryAttachment::Reposition() const
{
    for (int i = 0; i < AnchorCount; ++i)
        if (SceneObject* anchor = this->*Slots[i].field) {
            anchor->SetLocalPosition(accPos[i]);
            anchor->SetLocalEuler(accRot[i]);
        }
}

void AccessoryAttachment::ResetScale() const
{
    for (SceneObject* anchor : Anchors())
        if (anchor)
            anchor->SetLocalScale(Engine::Vec3(1));
}

void AccessoryCloth::Describe(Engine::TypeBuilder<AccessoryCloth>& type)
{
    type.Field("_cloth", &AccessoryCloth::_cloth);
}

void AccessoryCloth::InitCollider(
    const std::vector<Engine::Handle<Engine::SphereCollider>>& collider)
{
    std::vector<Engine::Cloth::SpherePair> pairs;
    // Five spheres give the pairs 0-1 and 2-3. Adding to i avoids subtracting from the unsigned
    // size, which would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < collider.size(); i += 2)
        pairs.push_back({collider[i], collider[i + 1]});
    for (Engine::Cloth* cloth : _cloth)
        cloth->SetSpherePairs(pairs);
}

void AccessoryCloth::InitCapsuleCollider(Engine::CapsuleCollider* collider)
{
    if (!collider)
        return;
    for (Engine::Cloth* cloth : _cloth)
        cloth->SetCapsules({collider});
}

void AccessoryCloth::Reset()
{
    DisableCloth();
    EnableCloth();
}

void AccessoryCloth::Switch(bool isOn)
{
    for (Engine::Cloth* cloth : _cloth)
        cloth->SetEnabled(isOn);
}

void AccessotyTrail::Describe(Engine::TypeBuilder<AccessotyTrail>& type)
{
    type.Field("_trail", &AccessotyTrail::_trail);
}

void AccessotyTrail::OnCreated()
{
    // Entry i belongs to trail i, a pairing that RestoreLengths relies on.
    for (const Engine::TrailRenderer* trail : _trail)
        _authoredSeconds.push_back(trail->Seconds());
}

void AccessotyTrail::OnDisabled()
{
    StopAllSequences();
    RestoreLengths();
}

void AccessotyTrail::Reset()
{
    StopAllSequences();
    StartSequence(ClearTwice());
}

void AccessotyTrail::EnableTrail()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->SetEnabled(true);
    Reset();
}

void AccessotyTrail::DisableTrail()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->SetEnabled(false);
}

Engine::Sequence AccessotyTrail::ClearTwice()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->SetSeconds(0);
    Clear();
    // The lengths stay zero across this wait. The second clear then drops what was gathered in
    // between, before the lengths return.
    co_await Engine::NextFrame();
    Clear();
    RestoreLengths();
}

void AccessotyTrail::Clear()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->Clear();
}

void AccessotyTrail::RestoreLengths()
{
    // The shorter list sets the bound, so nothing is restored before OnCreated has saved the
    // lengths.
    for (std::size_t i = 0; i < _trail.size() && i < _authoredSeconds.size(); ++i)
        if (_trail[i])
            _trail[i]->SetSeconds(_authoredSeconds[i]);
}

} // namespace OrbPackage::Climbing
