/*
 * Binds a copy of the glove _glove to the base mesh of _comp on the model _chaObj, then attaches
 * the named accessories if there are some. Describe exposes these inputs and UpdateModel to the
 * engine.
 */
#include "game/play/rig/CharOption.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void CharOption::Describe(Engine::TypeBuilder<CharOption>& type)
{
    type.Field("_comp", &CharOption::_comp);
    type.Field("_chaObj", &CharOption::_chaObj);
    type.Field("_glove", &CharOption::_glove);
    type.Field("_mat", &CharOption::_mat);
    type.Field("_accNames", &CharOption::_accNames);
    type.Method("UpdateModel", &CharOption::UpdateModel);
}

void CharOption::UpdateModel()
{
    AttachGloveToCha(_chaObj, *_comp->GloveBaseMesh(), *_glove, _mat);
    if (!_accNames.empty())
        _comp->AttachAccessory(_accNames);
}

} // namespace OrbPackage::Climbing
