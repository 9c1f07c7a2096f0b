#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/areas/AreaRecord.h"
#include "game/model/areas/AreaRhythm.h"

namespace OrbPackage::Climbing {

class UIRhythmAreaSelect;

/// A song's card in the carousel: title, tempo, difficulty, padlock and the gems that a triple A
/// and a triple S still give. A card past the category's last song hides.
class RhythmAreaSlot final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<RhythmAreaSlot>& type);

    void OnLocalize() override { UpdateUI(); }
    void UpdateUI();
    void OnButtonSelect();

    int AreaIndex() const { return _areaIndex; }

private:
    Engine::Handle<UIRhythmAreaSelect> _masterSelector;
    int _areaIndex = 0;
    Engine::Handle<Engine::Label> _tMusicName;
    Engine::Handle<Engine::Label> _tBpm;
    Engine::Handle<Engine::Label> _tDiff;
    Engine::Handle<Engine::SceneObject> _oLock;
    Engine::Handle<Engine::SceneObject> _oTripleS;
    Engine::Handle<Engine::Label> _tTripleSReward;
    Engine::Handle<Engine::SceneObject> _oTripleA;
    Engine::Handle<Engine::Label> _tTripleAReward;
    Engine::Handle<AreaRhythm> _area;
};

/// One difficulty of the chosen song. Its faces: 0 a challenge that is still locked, 1 open but
/// not yet graded, or for sale, 2 graded. Choosing an open stage starts it; choosing a closed one
/// offers it for its price, which an advertisement may pay.
class RhythmStageSlot : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RhythmStageSlot>& type);

    void Init(AreaRhythm& area);
    void UpdateUI();
    void OnButtonSelect();
    void OnButtonBuy();
    void ViewRewardAds();
    void ActionBuyItem(bool success);
    void BuyItem();

protected:
    /// What the result screen's slot does differently.
    virtual void StartStage();
    virtual bool ShowsChosenWhenClosed() const { return true; }
    virtual std::string_view ScoreFormat() const { return "{0:n0}"; }
    virtual void OnUpdated() {}

    int Index() const { return _index; }
    bool ShowsCost() const { return _oCost->IsActiveSelf(); }

private:
    const RhythmStage& Stage() const { return _area->_rhythmStage.at(_index); }
    bool HasStage() const;
    bool IsChallengeLocked() const;

    Engine::Handle<UIRhythmAreaSelect> _stageSelect;
    int _index = 0;
    bool _isChallengeStage = false;
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Image> _iGrade;
    Engine::Handle<Engine::Label> _tScore;
    Engine::Handle<Engine::Label> _tName;
    Engine::Handle<AreaRhythm> _area;
    StageRecord _record;
    Engine::Handle<Engine::SceneObject> _selectedStage;
    Engine::Handle<Engine::SceneObject> _oCost;
    Engine::Handle<Engine::Label> _tUnlockCost;
    Engine::Handle<Engine::SceneObject> _oFirstClearRewardBadge;
    Engine::Handle<Engine::Label> _tFirstClearReward;
};

/// A difficulty of the song just played, on its result screen: choosing one plays it again at once.
class InGameRhythmStageSlot final : public RhythmStageSlot {
public:
    static void Describe(Engine::TypeBuilder<InGameRhythmStageSlot>& type);

    void StartGame();

private:
    void OnEnabled() override;
    void StartStage() override { StartGame(); }
    bool ShowsChosenWhenClosed() const override { return false; }
    std::string_view ScoreFormat() const override { return "{0:n0}<size=80%>pts</size>"; }
    /// The rectangles make room for the price while there is one.
    void OnUpdated() override;

    std::vector<Engine::Handle<Engine::AnchoredRect>> _bRect;
};

/// Opens a stage of a song in the player record, once: false when it was open already.
bool OpenRhythmStage(const AreaRhythm& song, int stage);

} // namespace OrbPackage::Climbing
