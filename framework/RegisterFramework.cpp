#include "framework/RegisterFramework.h"

#include "framework/core/RegisterCore.h"
#include "framework/services/RegisterDeviceServices.h"
#include "framework/services/audio/RegisterAudioService.h"
#include "framework/services/localization/RegisterLocalization.h"
#include "framework/services/resources/RegisterResources.h"
#include "framework/services/save/RegisterSave.h"
#include "framework/ui/RegisterInterface.h"

namespace OrbPackage {

void RegisterFramework()
{
    RegisterCore();
    RegisterSave();
    RegisterResources();
    RegisterAudioService();
    RegisterLocalization();
    RegisterInterface();
    RegisterDeviceServices();
}

} // namespace OrbPackage
