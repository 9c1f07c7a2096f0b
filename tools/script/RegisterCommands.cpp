#include "tools/script/RegisterCommands.h"

namespace DevTool {

void RegisterCommands()
{
    RegisterStateCommands();
    RegisterInputCommands();
    RegisterClimbCommand();
    RegisterAutoplayCommand();
    RegisterPictureCommands();
}

} // namespace DevTool
