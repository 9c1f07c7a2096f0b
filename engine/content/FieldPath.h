#pragma once

#include "engine/content/TypeInfo.h"

#include <string>
#include <string_view>

/// Reaches a value by a dotted path, for state machines and scripts: `GameState._stageIsClear`,
/// `PlayerState.Main._score`, `UserData._inventory.0._quantity`, `UserData._unlockedArea.size`.
///
/// A path starts at a class: at one of its class-wide values, its `Instance`, or else the first
/// such component in the scene. `$Name` starts at an object in the scene, followed by a field or a
/// component's class. A path may end in a method without parameters. A path that names nothing
/// throws std::runtime_error; one that passes through a null reads as "null".
namespace Engine::FieldPath {

std::string Read(std::string_view path);
/// `text` is read as content would read it. Nothing happens when the path passes through a null.
void Write(std::string_view path, std::string_view text);
/// `comparison` is one of == != < <= > >=. Numbers compare as numbers, anything else as text.
bool Holds(std::string_view path, std::string_view comparison, std::string_view value);

/// What is wrong with the start of a path, as far as that shows before the game runs.
std::string FindProblem(std::string_view path);

} // namespace Engine::FieldPath
