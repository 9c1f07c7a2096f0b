/*
 * Describes the accessory's fields, with Item's through Base, and derives its shop place from its
 * id.
 */
#include "game/model/items/Accessory.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/IdNumber.h"

namespace OrbPackage::Climbing {

void Accessory::Describe(Engine::TypeBuilder<Accessory>& type)
{
    type.Base<Item>();
    type.Field("_order", &Accessory::_order);
    type.Field("_headLeft", &Accessory::_headLeft);
    type.Field("_headCenter", &Accessory::_headCenter);
    type.Field("_headRight", &Accessory::_headRight);
    type.Field("_backLeft", &Accessory::_backLeft);
    type.Field("_backCenter", &Accessory::_backCenter);
    type.Field("_backRight", &Accessory::_backRight);
    type.Field("_handLeft", &Accessory::_handLeft);
    type.Field("_handRight", &Accessory::_handRight);
}

void Accessory::MakeOrder()
{
    constexpr int ShopOrder[] = {0, 1, 2, 5, 7, 13, 3, 9, 4, 6, 8, 10, 11, 12, 14, 15};
    // The number's position in the list decides the place: 13 comes right after 7 and before 3.
    // When no place is found, the present order stays.
    _order = PlaceOfIdNumber(id, ShopOrder).value_or(_order);
}

} // namespace OrbPackage::Climbing
