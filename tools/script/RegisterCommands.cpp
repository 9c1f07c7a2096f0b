#include "tools/script/RegisterCommands.h"

namespace DevTool {

void RegisterCommands()
{
    RegisterStateCommands();
    RegisterInputCommands();
    RegisterPictureCommands();
}

} // namespace DevTool
