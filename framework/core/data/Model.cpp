#include "framework/core/data/Model.h"

#include "engine/content/Content.h"

namespace OrbPackage {

void ModelBase::OnLoad()
{
    for (ModelBase* model : Engine::Content::LoadFolder<ModelBase>(ModelFolder))
        model->Init();
}

} // namespace OrbPackage
