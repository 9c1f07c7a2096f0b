/*
 * Makes the script commands available by calling the registration functions of their groups in
 * turn.
 */
#include "tools/script/RegisterCommands.h"

namespace DevTool {

void RegisterCommands()
{
    RegisterStateCommands();
    RegisterInputCommands();
    RegisterClimbCommand();
    RegisterAutoplayCommand();
    RegisterHomeCommand();
    RegisterTutorialCommand();
    RegisterPictureCommands();
}

} // namespace DevTool
