/*
 * Connects the scene code to the engine: it registers the scene types, adds checks for layer and
 * scene names, and gives the frame loop the functions to run in each phase.
 */
#include "engine/scene/RegisterScene.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequences.h"

namespace Engine {

void RegisterScene()
{
    Register<LayerTable>();
    Register<SceneObject>();

    Content::AddNameCheck("layer", [](const std::string& name) { return Layer::Exists(name); });
    Content::AddNameCheck("scene", [](const std::string& name) { return Scene::Exists(name); });

    FrameLoop::Add(FramePhase::Deliveries, &Scene::AdvanceLoads);
    FrameLoop::Add(FramePhase::FixedStep, &LifeCycle::RunFixedStep);
    FrameLoop::Add(FramePhase::FixedStep, &Sequences::RunFixedStep);
    // Until a component has been through this, RunTick withholds its fixed-step, frame and
    // late-frame callbacks.
    FrameLoop::Add(FramePhase::Start, &LifeCycle::RunStarts);
    FrameLoop::Add(FramePhase::Update, &LifeCycle::RunFrame);
    FrameLoop::Add(FramePhase::Sequences, &Sequences::RunTimed);
    FrameLoop::Add(FramePhase::LateUpdate, &LifeCycle::RunLateFrame);
    FrameLoop::Add(FramePhase::EndOfFrame, &Sequences::RunEndOfFrame);
    // Ends what Destroy has only queued, and frees what was removed during the frame.
    FrameLoop::Add(FramePhase::Destruction, &LifeCycle::RunDestruction);
}

} // namespace Engine
