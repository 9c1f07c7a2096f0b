#pragma once

#include "engine/base/Codec.h"
#include "framework/core/Serializable.h"

namespace OrbPackage::Nrbf {

/// The record that a stream holds. Members are matched by name: a missing one keeps its default,
/// and an unknown one is passed over. Whatever the bytes are, this either gives a record of a
/// registered class or throws Engine::DataError, in bounded time and memory.
std::shared_ptr<Serializable> Read(Engine::ByteView bytes);

} // namespace OrbPackage::Nrbf
