#pragma once

#include <filesystem>

/// The framework's sample screens are development content: their classes are registered, and
/// their content folder opened, only when a developer asks for them.
namespace OrbPackage::Sample {

/// Makes the sample classes known by name. Call it before the sample content is read.
void RegisterSamples();
/// Where the sample scenes, screens, machines and bundles lie, below the project.
std::filesystem::path ContentFolder();
/// The first scene of the sample flow.
inline constexpr const char* FirstScene = "sampleMain";

} // namespace OrbPackage::Sample
