/*
 * Tints a grabbed hold's sprites in its column's colour at a fixed alpha. The colour comes from
 * HolderProvider, so the provider must exist before SetHolderXPos is called.
 */
#include "game/model/wall/HolderActive.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/wall/HolderProvider.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float SpriteAlpha = 0.5f;

} // namespace

void HolderActiveSprColor::Describe(Engine::TypeBuilder<HolderActiveSprColor>& type)
{
    type.Field("_spr", &HolderActiveSprColor::_spr);
}

void HolderActiveSprColor::SetHolderXPos(int xIndex)
{
    const Engine::Color color = HolderProvider::Instance()->GetHolderColor(xIndex);
    for (Engine::SpriteRenderer* sprite : _spr)
        sprite->SetTint(color.WithAlpha(SpriteAlpha));
}

} // namespace OrbPackage::Climbing
