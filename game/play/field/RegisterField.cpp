/*
 * Registers the field's item types and its two controllers; FieldItem.h alone supplies the four
 * item types named in the first call.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/field/FeverEffectControl.h"
#include "game/play/field/FieldItem.h"
#include "game/play/field/MedalLineControl.h"

namespace OrbPackage::Climbing {

void RegisterField()
{
    Engine::Register<FieldItem, FieldItemComp, FieldItemCheckPoint, HideWhileShown>();
    Engine::Register<FeverEffectControl, MedalLineControl>();
}

} // namespace OrbPackage::Climbing
