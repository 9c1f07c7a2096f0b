/*
 * Wires the engine together at start-up: it registers the classes that content can name, ties file
 * extensions to importers, adds checks for names and hooks functions onto the phases of the frame
 * loop. RegisterEngine runs one function for each area; those for render, audio and services come
 * from their own folders. A new class or piece of frame work belongs in the function of its area.
 */
#include "engine/RegisterEngine.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedSolver.h"
#include "engine/anim/Cloth.h"
#include "engine/anim/SpringBone.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/content/Content.h"
#include "engine/content/Palette.h"
#include "engine/content/TypeBuilder.h"
#include "engine/machine/BasicActions.h"
#include "engine/machine/StateMachine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/services/RegisterServices.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldLabel.h"

namespace Engine {
namespace {

void ImportText(ContentFile& file)
{
    auto asset = std::make_unique<TextAsset>();
    // The content is kept whole as one string, without parsing, for .csv and .bytes as well. The
    // file then takes over the asset.
    asset->text = Content::ReadWholeFile(file.diskPath);
    file.Add(std::move(asset));
}

void RegisterContent()
{
    Register<Palette>();

    Content::AddImporter(".yaml", &Content::ImportYaml);
    for (const char* extension : {".txt", ".csv", ".bytes"})
        Content::AddImporter(extension, &ImportText);
    // Pairs a kind of name with the test that tells whether a given name of that kind exists.
    Content::AddNameCheck("asset", [](const std::string& path) { return Content::Exists(path); });
}

void RegisterScene()
{
    Register<LayerTable>();
    Register<SceneObject>();

    Content::AddNameCheck("layer", [](const std::string& name) { return Layer::Exists(name); });
    Content::AddNameCheck("scene", [](const std::string& name) { return Scene::Exists(name); });

    FrameLoop::Add(FramePhase::Deliveries, &Scene::AdvanceLoads);
    // Shares its phase with the sequences below. Components take their fixed step first, so a
    // sequence that goes on in the same step finds their results.
    FrameLoop::Add(FramePhase::FixedStep, &LifeCycle::RunFixedStep);
    FrameLoop::Add(FramePhase::FixedStep, &Sequences::RunFixedStep);
    FrameLoop::Add(FramePhase::Start, &LifeCycle::RunStarts);
    FrameLoop::Add(FramePhase::Update, &LifeCycle::RunFrame);
    // Sequences get a turn in three phases: after the components' fixed step, here for the timed
    // ones, and at the end of the frame.
    FrameLoop::Add(FramePhase::Sequences, &Sequences::RunTimed);
    FrameLoop::Add(FramePhase::LateUpdate, &LifeCycle::RunLateFrame);
    FrameLoop::Add(FramePhase::EndOfFrame, &Sequences::RunEndOfFrame);
    FrameLoop::Add(FramePhase::Destruction, &LifeCycle::RunDestruction);
}

void RegisterMachine()
{
    Register<ActivateObject>();
    Register<CompareField>();
    Register<RaiseEvent>();
    Register<SetField>();
    Register<StateMachine>();
    Register<WaitFrames>();
    Register<WaitSeconds>();

    // One hook drives all the state machines. The actions registered above get no turn of their
    // own here.
    FrameLoop::Add(FramePhase::Machines, &StateMachine::UpdateAll);
}

void RegisterTweens()
{
    // Tweens need only their turn in the frame; no class is registered for them.
    FrameLoop::Add(FramePhase::Tweens, &Tween::UpdateAll);
}

/// Colliders and debris.
void RegisterPhysics()
{
    Register<BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
    FrameLoop::Add(FramePhase::Physics, &Physics::ReportTriggers);
    // Physics is registered before animation, so debris moves before spring bones and cloth, which
    // share this phase.
    FrameLoop::Add(FramePhase::Simulation, &Physics::MoveDebris);
}

/// The animator, the biped solver, spring bones and cloth.
void RegisterAnimation()
{
    Register<AnimatorController, Animator, BipedSolver, SpringBone, Cloth>();
    FrameLoop::Add(FramePhase::Animators, &Animator::UpdateAll);
    FrameLoop::Add(FramePhase::InverseKinematics, &BipedSolver::SolveAll);
    // Swapping this line with the next would simulate cloth before the spring bones have moved in
    // that frame.
    FrameLoop::Add(FramePhase::Simulation, &SpringBone::SimulateAll);
    FrameLoop::Add(FramePhase::Simulation, &Cloth::SimulateAll);
}

/// The interface toolkit.
void RegisterUi()
{
    Register<AnchoredRect, Canvas, Group, Mask, Row, Column, Grid>();
    Register<Image, Label, WorldLabel, TextStyle>();
    Register<Button, PressTrigger, Toggle, ToggleGroup, Slider, TextField, ScrollView>();
    FrameLoop::Add(FramePhase::Pointers, &Pointers::Dispatch);
}

} // namespace

/// Each folder registers its classes, importers and frame work. The order of the calls is the
/// order of the work inside a frame phase: drawing comes after whatever else moves things in the
/// simulation phase, since trails and particles follow them.
void RegisterEngine()
{
    RegisterContent();
    RegisterScene();
    RegisterMachine();
    RegisterTweens();
    RegisterPhysics();
    RegisterAnimation();
    RegisterRender();
    // Whatever this call and the two below add to the simulation phase runs after the drawing's
    // share of it.
    RegisterUi();
    RegisterAudio();
    RegisterServices();
}

} // namespace Engine
