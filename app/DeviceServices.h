#pragma once

#include "engine/platform/Application.h"

namespace App {

/// Chooses this device's services. A port to a phone starts here.
void InstallDeviceServices(const Engine::ApplicationOptions& options);

} // namespace App
