/*
 * Makes the machine component and its actions known to content by registering their types, and has
 * the frame loop update the machines in its Machines phase.
 */
#include "engine/machine/RegisterMachine.h"

#include "engine/content/TypeBuilder.h"
#include "engine/machine/BasicActions.h"
#include "engine/machine/StateMachine.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

void RegisterMachine()
{
    Register<ActivateObject>();
    Register<CompareField>();
    Register<RaiseEvent>();
    Register<SetField>();
    Register<StateMachine>();
    Register<WaitFrames>();
    Register<WaitSeconds>();

    FrameLoop::Add(FramePhase::Machines, &StateMachine::UpdateAll);
}

} // namespace Engine
