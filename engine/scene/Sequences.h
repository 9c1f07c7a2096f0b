#pragma once

#include "engine/scene/Sequence.h"

namespace Engine {

/// Resumes timed sequences and makes delayed calls. For the frame loop.
class Sequences {
public:
    static void RunTimed();
    static void RunFixedStep();
    static void RunEndOfFrame();
    static void FreeEnded();
};

} // namespace Engine
