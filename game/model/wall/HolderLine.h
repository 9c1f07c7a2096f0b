#pragma once

#include "engine/render/SpriteRenderer.h"

namespace OrbPackage::Climbing {

/// The line from the hold of one note towards the next.
class HolderLine final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HolderLine>& type);

    void SetColor(Engine::Color color) { _spr->SetTint(color); }

private:
    Engine::Handle<Engine::SpriteRenderer> _spr;
};

} // namespace OrbPackage::Climbing
