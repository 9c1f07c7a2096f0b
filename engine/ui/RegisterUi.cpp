/*
 * Makes the toolkit's types known by registering them and adds pointer dispatch to the frame loop.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldLabel.h"

namespace Engine {

void RegisterUi()
{
    Register<AnchoredRect, Canvas, Group, Mask, Row, Column, Grid>();
    Register<Image, Label, WorldLabel, TextStyle>();
    Register<Button, PressTrigger, Toggle, ToggleGroup, Slider, TextField, ScrollView>();
    // Dispatch reads the frame's input events and calls the handlers, so touches, drags and wheel
    // turns reach components during this phase.
    FrameLoop::Add(FramePhase::Pointers, &Pointers::Dispatch);
}

} // namespace Engine
