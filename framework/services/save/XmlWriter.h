#pragma once

#include "framework/core/Serializable.h"

namespace OrbPackage {

/// A record of a registered class as XML: an element for each saved field, and none for a null.
std::string ToXml(const Serializable& record);

} // namespace OrbPackage
