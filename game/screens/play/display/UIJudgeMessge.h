#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/model/JudgeType.h"

namespace OrbPackage::Climbing {

/// Pops up the judgement of each of the player's steps.
class UIJudgeMessge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIJudgeMessge>& type);

    /// The one that is enabled, or null.
    static UIJudgeMessge* Instance() { return _instance; }

    void Judge(JudgeType judge);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static inline Engine::Handle<UIJudgeMessge> _instance;

    /// In the order of JudgeType.
    std::vector<Engine::Handle<Engine::Sprite>> _judge;
    Engine::Handle<Engine::Animator> _aJudge;
    Engine::Handle<Engine::Image> _iJudge;
};

} // namespace OrbPackage::Climbing
