#pragma once

#include "framework/core/util/Range.h"
#include "game/model/obstacles/ObstacleControl.h"

namespace OrbPackage::Climbing {

/// A hazard with moving parts. It is removed when it would hit a climber unfairly: by a continue
/// once its hold has been grabbed, and when a fever ends near it.
class ObsCtrStd : public ObstacleControl {
public:
    static void Describe(Engine::TypeBuilder<ObsCtrStd>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    void HolderActive();
    virtual void HolderReset() { Owner().Destroy(); }

protected:
    void OnFeverEnd() override;

private:
    /// Its height above a climber's body.
    Range _deleteRangeOnFeverEnd;
};

} // namespace OrbPackage::Climbing
