#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Hands out trophies for nothing. It is for developers: no screen of the game has it.
class UICreditRhythm final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UICreditRhythm>& type);

    void OnButtonBuyItem(int index);
};

} // namespace OrbPackage::Climbing
