#pragma once

namespace Engine {

void RegisterContent();

} // namespace Engine
