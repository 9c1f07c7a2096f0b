/*
 * Registers the three collider types and RigidBody, then hooks trigger reports and debris movement
 * into two different phases of the frame.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

void RegisterPhysics()
{
    Register<BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
    FrameLoop::Add(FramePhase::Physics, &Physics::ReportTriggers);
    FrameLoop::Add(FramePhase::Simulation, &Physics::MoveDebris);
}

} // namespace Engine
