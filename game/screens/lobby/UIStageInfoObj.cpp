/*
 * Writes a stage's caption into three labels: the area's name, the stage's number and a line of
 * information from the caller.
 */
#include "game/screens/lobby/UIStageInfoObj.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage::Climbing {

void UIStageInfoObj::Describe(Engine::TypeBuilder<UIStageInfoObj>& type)
{
    type.Field("_tArea", &UIStageInfoObj::_tArea);
    type.Field("_tStage", &UIStageInfoObj::_tStage);
    type.Field("_tInfo", &UIStageInfoObj::_tInfo);
}

std::string UIStageInfoObj::StageText(int stageNum)
{
    return stageNum < 0 ? "" : Engine::Format("{0} {1}", Localization::Get("stage"), stageNum + 1);
}

// Only the area name is translated here; infoString must arrive ready to show. The labels are not
// tested, so all three must be set.
void UIStageInfoObj::SetInfo(const std::string& areaName, int stageNum,
                             const std::string& infoString)
{
    _tArea->SetText(Localization::Get(areaName));
    _tStage->SetText(StageText(stageNum));
    _tInfo->SetText(infoString);
}

} // namespace OrbPackage::Climbing
