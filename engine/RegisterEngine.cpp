#include "engine/RegisterEngine.h"

#include "engine/anim/RegisterAnimation.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/content/RegisterContent.h"
#include "engine/machine/RegisterMachine.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/RegisterScene.h"
#include "engine/services/RegisterServices.h"
#include "engine/tween/RegisterTweens.h"
#include "engine/ui/RegisterUi.h"

namespace Engine {

void RegisterEngine()
{
    RegisterContent();
    RegisterScene();
    RegisterMachine();
    RegisterTweens();
    RegisterPhysics();
    RegisterAnimation();
    RegisterRender();
    RegisterUi();
    RegisterAudio();
    RegisterServices();
}

} // namespace Engine
