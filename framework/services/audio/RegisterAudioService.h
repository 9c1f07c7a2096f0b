#pragma once

namespace OrbPackage {

void RegisterAudioService();

} // namespace OrbPackage
