#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// The median time, in milliseconds, to simulate and draw a frame of 540 by 960 that is filled by
/// 30,000 lit triangles, with five skinned figures and 100 interface elements. Runs an engine of
/// its own, offscreen.
double MeasureFrame(Engine::ApplicationOptions options);

} // namespace DevTool
