#pragma once

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "tools/script/ScriptCommand.h"

#include <optional>

/// Acts as a player would, through the input queue, running the game while it does.
/// Points are screen pixels.
namespace DevTool::Gestures {

void Tap(ScriptContext& context, Engine::Vec2 point);
void Drag(ScriptContext& context, Engine::Vec2 from, Engine::Vec2 to, int frames);
void PressKey(ScriptContext& context, Engine::Key key);

/// Where to touch an active object, named by itself or after some of its ancestors ("Pause/Ok").
/// An object of the interface comes first; else one of the world where the main camera sees it.
/// Throws when there is no such object, or when something else would take the touch.
Engine::Vec2 FindTouchPoint(const std::string& path);
/// Gives nothing where that would throw.
std::optional<Engine::Vec2> TryFindTouchPoint(const std::string& path);

} // namespace DevTool::Gestures
