#pragma once

namespace DevTool {

class ScriptContext;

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
/// `tutorials on|off`. Scripts start with them off, since most are about something else.
void RegisterTutorialCommand();
/// Finishes every tutorial as soon as it starts, through its real flags.
void SkipTutorials(ScriptContext& context);
/// `shot NAME`; `show TEMPLATE [TURN]`, which puts a template, model or scene file in front of
/// everything else; and `view X Y Z [PITCH] [FOV]`, which moves the camera that frames it.
void RegisterPictureCommands();

} // namespace DevTool
