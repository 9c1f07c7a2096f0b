#include "engine/services/RegisterServices.h"

#include "engine/content/TypeBuilder.h"
#include "engine/services/local/AccountCatalogue.h"

namespace Engine {

void RegisterServices()
{
    Register<AccountCatalogue>();
}

} // namespace Engine
