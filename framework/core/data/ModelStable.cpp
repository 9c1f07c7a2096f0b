/*
 * Loads the single-instance state assets and runs Init on them from the lowest InitOrder to the
 * highest; equal numbers keep their loading order.
 */
#include "framework/core/data/ModelStable.h"

#include "engine/content/Content.h"
#include "framework/core/data/Model.h"

namespace OrbPackage {

void ModelStableBase::OnLoad()
{
    auto states = Engine::Content::LoadFolder<ModelStableBase>(ModelFolder);
    std::ranges::stable_sort(states, {}, &ModelStableBase::InitOrder);
    for (ModelStableBase* state : states)
        state->Init();
}

} // namespace OrbPackage
