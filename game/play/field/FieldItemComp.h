#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

class Holder;

/// The root of an item that lies on a hold. What the item gives is up to the rules.
class FieldItemComp : public Engine::Component {
public:
    /// It has been put on the hold.
    virtual void OnEnter(Holder* /*holder*/) { Owner().SetActive(true); }
    /// The hold has been grabbed.
    virtual void OnExit(Holder* /*holder*/) { Owner().SetActive(false); }
};

} // namespace OrbPackage::Climbing
