#pragma once

#include <string>

namespace Engine {

/// The user's language and region as the device names them, such as "ko_KR"; may be empty.
std::string SystemLanguage();

} // namespace Engine
