#pragma once

namespace DevTool {

void RegisterCommands();

/// wait, until, expect, print, set, call and load.
void RegisterStateCommands();
/// tap, drag, key, monkey and labels.
void RegisterInputCommands();
/// climb.
void RegisterClimbCommand();
/// autoplay.
void RegisterAutoplayCommand();
/// home.
void RegisterHomeCommand();
/// `shot NAME`; `show TEMPLATE [TURN]`, which puts a template, model or scene file in front of
/// everything else; and `view X Y Z [PITCH] [FOV]`, which moves the camera that frames it.
void RegisterPictureCommands();

} // namespace DevTool
