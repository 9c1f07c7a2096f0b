#include "framework/RegisterFramework.h"

#include "framework/core/RegisterCore.h"
#include "framework/services/save/RegisterSave.h"

namespace OrbPackage {

void RegisterFramework()
{
    RegisterCore();
    RegisterSave();
}

} // namespace OrbPackage
