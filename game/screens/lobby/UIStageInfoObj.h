#pragma once

#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// The lobby's caption of a chosen stage.
class UIStageInfoObj final : public Singleton<UIStageInfoObj> {
public:
    static void Describe(Engine::TypeBuilder<UIStageInfoObj>& type);

    /// "Stage 1" for stage 0, in the player's language; empty for a negative number.
    static std::string StageText(int stageNum);

    /// `areaName` is a text key.
    void SetInfo(const std::string& areaName, int stageNum, const std::string& infoString);

private:
    Engine::Handle<Engine::Label> _tArea;
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::Label> _tInfo;
};

} // namespace OrbPackage::Climbing
