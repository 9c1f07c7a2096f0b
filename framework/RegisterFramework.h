#pragma once

namespace OrbPackage {

/// Makes every class of the framework known to content.
void RegisterFramework();

void RegisterCore();

/// The account, advertisements, the small device services and the start screen.
void RegisterDeviceServices();

void RegisterAudioService();

void RegisterLocalization();

void RegisterResources();

void RegisterSave();

void RegisterInterface();

} // namespace OrbPackage

/// Brings the framework's services up, in the order in which they need one another.
namespace OrbPackage::StartUp {

/// Preferences and texts, which the first scene reads as it loads.
void BeforeFirstScene();
/// The data models, the player record and the persistent services.
void AfterFirstScene();

} // namespace OrbPackage::StartUp
