#pragma once

/// Brings the framework's services up, in the order in which they need one another.
namespace OrbPackage::StartUp {

/// Preferences and texts, which the first scene reads as it loads.
void BeforeFirstScene();
/// The data models, the player record and the persistent services.
void AfterFirstScene();

} // namespace OrbPackage::StartUp
