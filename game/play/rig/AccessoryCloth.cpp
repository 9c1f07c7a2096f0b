/*
 * Relays colliders and on/off switching from a wearer to the cloths in the list. Enabling the
 * component runs Reset, which switches them off and on again and so leaves them running.
 */
#include "game/play/rig/AccessoryCloth.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void AccessoryCloth::Describe(Engine::TypeBuilder<AccessoryCloth>& type)
{
    type.Field("_cloth", &AccessoryCloth::_cloth);
}

void AccessoryCloth::InitCollider(
    const std::vector<Engine::Handle<Engine::SphereCollider>>& collider)
{
    std::vector<Engine::Cloth::SpherePair> pairs;
    // With three spheres, just 0 and 1 form a pair; with one or none, the cloths receive an empty
    // list.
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

} // namespace OrbPackage::Climbing
