#include "framework/ui/menu/TutorialManager.h"

#include "framework/core/PersistentObject.h"

namespace OrbPackage {

TutorialManager* TutorialManager::Instance()
{
    if (!_instance)
        _instance = CreatePersistent<TutorialManager>("[TutorialManager]");
    return _instance;
}

} // namespace OrbPackage
