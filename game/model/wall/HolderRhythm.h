#pragma once

#include "framework/ui/tabs/TabSelect.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

/// The hold of a note, with several looks of which the climber's judgement picks one.
class HolderRhythm final : public Holder {
public:
    static void Describe(Engine::TypeBuilder<HolderRhythm>& type);

    void SelectActive(int num);

private:
    TabSelectValue _activeState;
};

} // namespace OrbPackage::Climbing
