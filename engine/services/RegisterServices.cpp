/*
 * Makes AccountCatalogue known as a type that content can hold.
 */
#include "engine/services/RegisterServices.h"

#include "engine/content/TypeBuilder.h"
#include "engine/services/local/LocalGameServices.h"

namespace Engine {

void RegisterServices()
{
    Register<AccountCatalogue>();
}

} // namespace Engine
