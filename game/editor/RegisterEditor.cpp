/*
 * Registers the stage editor's types with the engine in a single call, from the shared state and
 * the hold views through the background and touch components to the panels and the three range
 * dialogs.
 */
#include "game/editor/RegisterEditor.h"

#include "engine/content/TypeBuilder.h"
#include "game/editor/RangeDialogs.h"
#include "game/editor/StageMaker.h"
#include "game/editor/TouchSlideScreen.h"
#include "game/editor/UIStageMaker.h"

namespace OrbPackage::Climbing {

void RegisterEditor()
{
    Engine::Register<HolderEditorProp, StageMakerState, StageMaker, HolderMakerComp>();
    Engine::Register<MakerBgLoader, TouchSlideScreen, StageMakerHolderTouch, UIHeightMeter>();
    Engine::Register<UIStageMaker, UIHolderEventSlot, UIStageMakerSnippet>();
    Engine::Register<UIStageMakerEventDlg, UIStageMakerItemDlg, UIStageMakerHolderDlg>();
}

} // namespace OrbPackage::Climbing
