/*
 * Lets callers end the game through the current device's service.
 */
#pragma once

#include "engine/services/Device.h"

namespace OrbPackage::NimbusQuit {

inline void Quit()
{
    Engine::Device::Current().Quit();
}

} // namespace OrbPackage::NimbusQuit
