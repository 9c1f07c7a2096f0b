#pragma once

#include "game/model/wall/Holder.h"

namespace OrbPackage {
class TabSelectValue;
}

namespace OrbPackage::Climbing {

/// The hold of a note, with several looks of which the climber's judgement picks one.
class HolderRhythm final : public Holder {
public:
    static void Describe(Engine::TypeBuilder<HolderRhythm>& type);

    void SelectActive(int num);

private:
    Engine::Handle<TabSelectValue> _activeState;
};

} // namespace OrbPackage::Climbing
