/*
 * Makes the animation types known to the type system and hooks their per-frame functions into the
 * frame loop, with spring bones and cloth sharing the simulation phase and spring bones added
 * first.
 */
#include "engine/anim/RegisterAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedSolver.h"
#include "engine/anim/Cloth.h"
#include "engine/anim/SpringBone.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

void RegisterAnimation()
{
    Register<AnimatorController, Animator, BipedSolver, SpringBone, Cloth>();
    FrameLoop::Add(FramePhase::Animators, &Animator::UpdateAll);
    FrameLoop::Add(FramePhase::InverseKinematics, &BipedSolver::SolveAll);
    FrameLoop::Add(FramePhase::Simulation, &SpringBone::SimulateAll);
    FrameLoop::Add(FramePhase::Simulation, &Cloth::SimulateAll);
}

} // namespace Engine
