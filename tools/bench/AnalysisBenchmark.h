#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// The milliseconds that decoding and analysing takes for each minute of an mp3.
double MeasureAnalysisSpeed(Engine::ApplicationOptions options);

/// The most that the main thread spends in one frame, in milliseconds, while an analysis is
/// started, abandoned, started again and delivered. Nothing is drawn.
double MeasureAnalysisFrame(Engine::ApplicationOptions options);

} // namespace DevTool
