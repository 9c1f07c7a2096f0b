#pragma once

#include "engine/content/Enum.h"

namespace OrbPackage::Climbing {

/// How well one step was taken.
enum class JudgeType { Miss, Good, Perfect };
ENGINE_ENUM(JudgeType, Miss, Good, Perfect)

} // namespace OrbPackage::Climbing
