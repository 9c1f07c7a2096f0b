#pragma once

namespace OrbPackage::Climbing {

/// Whether the climb's area has a stage after this one, and it is open.
bool IsNextStageOpen();
/// Makes that stage the one to climb. False, changing nothing, when there is none or it is closed.
bool ChooseNextStage();

} // namespace OrbPackage::Climbing
