#include "framework/ui/widgets/MarkerStartScreenCover.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace OrbPackage {

void MarkerStartScreenCover::Describe(Engine::TypeBuilder<MarkerStartScreenCover>& type)
{
    type.Shorthand("anchor");
    type.Field("anchor", &MarkerStartScreenCover::_anchor);
    type.Method("EnableCover", &EnableCover);
    type.Method("DisableCover", &DisableCover);
}

void MarkerStartScreenCover::ShowCover(bool shown)
{
    if (!_instance)
        _instance = Engine::FindComponent<MarkerStartScreenCover>();
    if (_instance && _instance->_anchor)
        _instance->_anchor->SetActive(shown);
}

} // namespace OrbPackage
