#pragma once

#include "engine/base/Codec.h"
#include "framework/core/Serializable.h"

namespace OrbPackage::Nrbf {

/// The stream of a record of a registered class, and of everything that it holds.
Engine::Bytes Write(const Serializable& root, const std::string& libraryName);

} // namespace OrbPackage::Nrbf
