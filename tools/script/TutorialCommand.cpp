#include "framework/ui/menu/TutorialManager.h"
#include "tools/script/ScriptRunner.h"

#include <stdexcept>

namespace DevTool {
namespace {

constexpr const char* TutorialWork = "tutorials";

/// As a player who read them to the end: the tutorial's own flag is set, so it stays done.
void FinishRunningTutorial()
{
    OrbPackage::TutorialManager* tutorials = OrbPackage::TutorialManager::Instance();
    while (tutorials->IsInTutorial())
        tutorials->EndTutorial("");
}

/// `tutorials on` lets them run as for a new player; `tutorials off` finishes each at once.
void Tutorials(ScriptContext& context, Arguments arguments)
{
    if (arguments[0] == "on")
        context.EveryFrame(TutorialWork, [] {});
    else if (arguments[0] == "off")
        SkipTutorials(context);
    else
        throw std::runtime_error("tutorials takes on or off");
}

} // namespace

void SkipTutorials(ScriptContext& context)
{
    context.EveryFrame(TutorialWork, &FinishRunningTutorial);
}

void RegisterTutorialCommand()
{
    AddScriptCommand({"tutorials", "on|off", 1, 1, &Tutorials});
}

} // namespace DevTool
