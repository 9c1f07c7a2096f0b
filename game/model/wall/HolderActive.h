#pragma once

#include "engine/render/SpriteRenderer.h"

namespace OrbPackage::Climbing {

/// What a hold shows once it has been grabbed.
class IHolderActiveEffect {
public:
    virtual void SetHolderXPos(int xIndex) = 0;
    virtual void Active() = 0;
    virtual void Deactive() = 0;

protected:
    virtual ~IHolderActiveEffect() = default;
};

/// Shows and hides its own object.
class HolderActive : public Engine::Component, public IHolderActiveEffect {
public:
    void SetHolderXPos(int /*xIndex*/) override {}
    void Active() override { Owner().SetActive(true); }
    void Deactive() override { Owner().SetActive(false); }
};

/// The same, with sprites in the colour of the hold's column.
class HolderActiveSprColor final : public HolderActive {
public:
    static void Describe(Engine::TypeBuilder<HolderActiveSprColor>& type);

    void SetHolderXPos(int xIndex) override;

private:
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _spr;
};

} // namespace OrbPackage::Climbing
