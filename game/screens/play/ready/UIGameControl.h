#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Turns the presses of the two climbing buttons into the climber's button codes: 1 for a straight
/// step and 2 for a switch, or a song's lane. A press that the climber cannot act on is dropped.
class UIGameControl final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGameControl>& type);

    void OnButtonUp(int num);
    /// Drives a rival by hand.
    void OnButtonUpRival(int rivalIndex, int num);
};

} // namespace OrbPackage::Climbing
