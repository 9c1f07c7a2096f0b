#pragma once

namespace Engine {

void RegisterMachine();

} // namespace Engine
