#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "game/model/areas/Area.h"

namespace OrbPackage::Climbing {

/// The choice of mode, with the player's totals. Only the OnlineMatch button sends an event: the
/// others choose, and their button's next binding moves on. A label that is not set is skipped.
class UISelectGame final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISelectGame>& type);

    void UpdateUI();
    void OnButtonSpeed();
    void OnButtonMatch();
    void OnButtonInfinity();
    void OnButtonRhythm();
    void OnButtonMyMusic();
    void OnButtonOnlineMatch();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Label> _tSpeedScore;
    Engine::Handle<Engine::Label> _tInfinityScore;
    Engine::Handle<Engine::Label> _tMatchScore;
    Engine::Handle<Engine::Label> _tOnlineEarnCoin;
};

/// The face of a mode's button in the lobby: the place and stage that its quick start will begin.
/// Its arrows move the mode's recent choice through the unlocked areas.
class UIModeCard final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<UIModeCard>& type);

    UIModeCard() : LocalizedComponent(FirstApplied::WhenEnabled) {}

    void OnLocalize() override { UpdateUI(); }
    /// Steps by -1 or 1. At a locked area it says what opens it.
    void OnButtonArea(int step);
    /// Takes a song's next open difficulty, and after the last one the first.
    void OnButtonDifficulty();

private:
    void UpdateUI();
    std::string StageText(const Area& area) const;

    GameType _mode = GameType::Speed;
    Engine::Handle<Engine::Image> _iArea;
    Engine::Handle<Engine::Label> _tArea;
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::SceneObject> _oPrevious;
    /// At most one of these two shows.
    Engine::Handle<Engine::SceneObject> _oNext;
    Engine::Handle<Engine::SceneObject> _oNextLocked;
};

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
