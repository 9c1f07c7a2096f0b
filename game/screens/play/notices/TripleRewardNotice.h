#pragma once

#include "game/screens/play/notices/RewardNotices.h"

namespace OrbPackage::Climbing {

/// The reward for one grade on all of a song's stages. An advertisement pays it a second time.
class TripleRewardNotice : public RewardNotice {
public:
    using DescribedRoot = TripleRewardNotice;
    static void Describe(Engine::TypeBuilder<TripleRewardNotice>& type);

    void Init(const Cost& reward, Callback callback);
    void OnButtonRewardAd();
    void ActionDoubleReward(bool success);

private:
    Engine::Handle<Engine::SceneObject> _btnRewardAd;
    Engine::Handle<Engine::SceneObject> _btnOk;
    Cost _reward;
    bool _isRewardAdsRecieve = false;
};

class ModalTripleAReward final : public MenuOf<ModalTripleAReward, TripleRewardNotice> {};
class ModalTripleSReward final : public MenuOf<ModalTripleSReward, TripleRewardNotice> {};

} // namespace OrbPackage::Climbing
