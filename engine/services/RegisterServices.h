#pragma once

namespace Engine {

/// The content that this device's services read: the local account's catalogue.
void RegisterServices();

} // namespace Engine
