#include "game/model/Tools.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void Tools::Describe(Engine::TypeBuilder<Tools>& type)
{
    type.Method("PlacePlayerShowcaseOnUI", &Tools::PlacePlayerShowcaseOnUI);
}

} // namespace OrbPackage::Climbing
