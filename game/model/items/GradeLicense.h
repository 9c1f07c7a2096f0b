/*
 * Declares the item kind that carries a license number and whose constructor sets the matching
 * type tag.
 */
#pragma once

#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// Raises the player's grade.
class GradeLicense final : public Item {
public:
    static void Describe(Engine::TypeBuilder<GradeLicense>& type);

    GradeLicense() { _type = ItemType::GradeLicense; }

    int _licenseNum = 0;
};

} // namespace OrbPackage::Climbing
