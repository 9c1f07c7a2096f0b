#include "tools/script/RegisterCommands.h"

namespace DevTool {

void RegisterCommands()
{
    RegisterStateCommands();
}

} // namespace DevTool
