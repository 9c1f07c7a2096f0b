#pragma once

#include "engine/base/Math.h"

/// The game's own traces, which are compiled away. What a person must see goes to Engine::Log.
namespace OrbPackage::Debug {

void Log(const auto&...) {}
void LogFormat(const auto&...) {}
void LogWarning(const auto&...) {}
void LogWarningFormat(const auto&...) {}
void LogError(const auto&...) {}
inline void DrawLine(Engine::Vec3 /*start*/, Engine::Vec3 /*end*/, Engine::Color) {}
inline void DrawRay(Engine::Vec3 /*start*/, Engine::Vec3 /*end*/, Engine::Color) {}

} // namespace OrbPackage::Debug
