/*
 * Hands the screen classes to Engine::Register in six groups plus three single classes, all run
 * from RegisterScreens. Each class is a template argument, so a misspelt name stops the build,
 * while a class left out of the lists compiles without a word. The group functions take no
 * arguments, keep no state and sit in an unnamed namespace, which leaves RegisterScreens as the
 * one entry point. To add a class here, include its header and put its name in a group.
 */
#include "game/screens/RegisterScreens.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/PMControl.h"
#include "game/screens/lobby/UIQuickStart.h"
#include "game/screens/lobby/UISelectGame.h"
#include "game/screens/lobby/lists/ListPickers.h"
#include "game/screens/lobby/maps/AreaPickers.h"
#include "game/screens/lobby/maps/StageMaps.h"
#include "game/screens/lobby/maps/StagePickers.h"
#include "game/screens/lobby/missions/UIMissionList.h"
#include "game/screens/lobby/music/MyMusicSlots.h"
#include "game/screens/lobby/music/UIMyMusicDetail.h"
#include "game/screens/lobby/music/UIMyMusicSelect.h"
#include "game/screens/lobby/online/OnlineLobby.h"
#include "game/screens/lobby/online/OnlineShowcases.h"
#include "game/screens/lobby/sidebar/SideBar.h"
#include "game/screens/lobby/songs/RhythmSlots.h"
#include "game/screens/lobby/songs/UIRhythmAreaSelect.h"
#include "game/screens/lobby/songs/UISelectRhythm.h"
#include "game/screens/lobby/wardrobe/Boosts.h"
#include "game/screens/lobby/wardrobe/EquipScreen.h"
#include "game/screens/lobby/wardrobe/Pickers.h"
#include "game/screens/lobby/wardrobe/Training.h"
#include "game/screens/lobby/wardrobe/UIChaShowcase.h"
#include "game/screens/play/AreaMusic.h"
#include "game/screens/play/display/ClimbDisplay.h"
#include "game/screens/play/display/MenuTip.h"
#include "game/screens/play/display/StepProgress.h"
#include "game/screens/play/display/UIPlayerGains.h"
#include "game/screens/play/notices/Notice.h"
#include "game/screens/play/options/UIOption.h"
#include "game/screens/play/ready/UIGameControl.h"
#include "game/screens/play/ready/UIGameReady.h"
#include "game/screens/play/results/GraphPanels.h"
#include "game/screens/play/results/ResultPage.h"
#include "game/screens/play/results/ScorePanels.h"
#include "game/screens/play/results/UIGameResultDetail.h"
#include "game/screens/play/results/UIGameResultNext.h"
#include "game/screens/play/rewards/DailyDraw.h"
#include "game/screens/play/rewards/RewardTabs.h"
#include "game/screens/play/rewards/UIRewardAds.h"
#include "game/screens/play/rewards/UITrophyReward.h"
#include "game/screens/play/shop/UICredit.h"

namespace OrbPackage::Climbing {
namespace {

// RegisterLobby.h declares a function of this same name in the enclosing namespace. This one is
// local to the file, and that header must stay out of the includes: with both in view, the
// unqualified call in RegisterScreens would be ambiguous.
void RegisterLobby()
{
    Engine::Register<UISelectGame, UIQuickStart, UIStageInfoObj, UIModeCard>();
    Engine::Register<UISide, UISelectMain, UIQuickSub, UISideSub, UISubTab, UIGameServices>();
    Engine::Register<UISlotMission, UIMissionDailyList, UIMissionAllTimeList, UIMissionBadge,
                     UIMissionTop>();
}

// The classes of one mode are spread over several of these calls, since many calls hold one kind
// of class for each mode. To find where a new picker belongs, look for the call that names its
// siblings.
void RegisterChoosers()
{
    Engine::Register<SpeedStageObj, MatchStageObj, InfinityStageObj, RhythmStageObj>();
    Engine::Register<UISpeedAreaSelect, UIMatchAreaSelect, UIInfinityAreaSelect>();
    Engine::Register<SpeedAreaSlot, MatchAreaSlot, InfinityAreaSlot>();
    // There is no Infinity counterpart in this call. That agrees with Choosing::ChooseStage, which
    // takes a stage from Speed, Match and song areas and stores stage 0 for the others.
    Engine::Register<UISpeedStageSelect, UIMatchStageSelect, SpeedStageSlot, MatchStageSlot>();
    Engine::Register<UISlotArea, UISlotStage>();
    Engine::Register<UISelectSpeed, UISelectMatch, UISelectInfinity>();
    Engine::Register<UISelectSpeedStep, UISelectMatchStep>();
    Engine::Register<UISelectOnlineMatch, UIOnlineAreaShowcase, UIOnlineRivalShowcase,
                     ShowcaseLandCollider>();
    Engine::Register<UISelectMatchArea, UISelectMatchReward>();
    Engine::Register<UIRhythmAreaSelect, RhythmAreaSlot, RhythmStageSlot, InGameRhythmStageSlot,
                     UISelectRhythm, UISelectRhythmSlot>();
    Engine::Register<UIMyMusicSelect, UIMyMusicSlot, UIAreaSelectSlot, UIMyMusicBgSelect,
                     UIMyMusicDetail>();
}

void RegisterWardrobe()
{
    Engine::Register<EquipmentTabs, UIEquipmentTab, UIEquipmentTop>();
    Engine::Register<UIChaShowcase, LinkTouchSpinToCha, UIShowcaseLand>();
    // RibbonState is nested in EquipItemSlot and is listed under its qualified name, as a type of
    // its own. The two nested boost slots further down follow the same pattern, each ahead of the
    // class that contains it.
    Engine::Register<ItemEffectSlot, EquipItemSlot::RibbonState, EquipItemSlot>();
    Engine::Register<EquipChaSlot, EquipGloveSlot, EquipAccSlot>();
    Engine::Register<EquipScreen, EquipCha, EquipGlove, EquipAcc, EquipPlayerInfo>();
    Engine::Register<EquipBoost, EquipBoostSlot, EquipBoostTimerSlot>();
    Engine::Register<UITrainingSlot, UITraining, UIChaStat, ModalUpgradeItem>();
    Engine::Register<UISelectSlot, UIItemSlot, UIItemConsumableSlot, ItemPicker>();
    Engine::Register<UICharacterSelect, UIGloveSelect, UIGloveEquipSelect, UIMiscSelect,
                     UIMiscEquipSelect, UIQuickEquip>();
    Engine::Register<UITimeBoostSlot, UITimeBoostBuy::BoostSlot, UITimeBoostBuy>();
    Engine::Register<UITimeBoostBadgeSlot, UITimeBoostBadge::BadgeBoostSlot, UITimeBoostBadge>();
}

void RegisterClimb()
{
    Engine::Register<UIGameReady, UIGameReadyRhythm, UIGameReadyMyMusic, UIItemEquipSlot>();
    Engine::Register<UIStageGoal>();
    Engine::Register<UIGameControl, ClimbKeys, UIFocusBtn>();
    Engine::Register<UIGameState, UIRhythmGameState, UIRhythmBtnEnable, UIFeverCombo>();
    Engine::Register<UIJudgeMessge, UIPlayerCoinState, UIPlayerTrophyState, UIPlayerGrade>();
    Engine::Register<UISpeedProgress, UIInfinityProgress, UIInfinityLimitMessage, UIVsProgress>();
    Engine::Register<UIPlayerTrail, UIPause, UIForceResume>();
    Engine::Register<MenuTip, ModalInGameExit, MenuRetireMessage>();
}

// Two families of names run side by side: UIGameResultMatch and UIResultMatch are different
// classes, and both are listed. The compiler knows either name, so it will not point out a slip
// between them.
void RegisterResults()
{
    Engine::Register<UIGameResultDetail, UIGameResultMyMusic, UIGameResultNext>();
    Engine::Register<UIGameResultRank, UIGameRecord, UIResultVerdict, RollUpNumber>();
    Engine::Register<UIGameResult, UIGameResultInfinity, UIGameResultMatch>();
    Engine::Register<UIGameResultOnlineMatch, UIGameResultRhythm, UIGameResultStd>();
    Engine::Register<UIResultSpeed, UIResultInfinity, UIResultMatch, UIResultOnlineMatch>();
    Engine::Register<UIResultRhythm>();
    Engine::Register<ModalItemUnlock, ModalAreaUnlock, ModalUnlockChallenge>();
    Engine::Register<ModalReward, ModalTrophyReward, ModalRandomReward, ModalTripleAReward,
                     ModalTripleSReward>();
}

void RegisterRewardsAndShop()
{
    Engine::Register<UIRewardAds, UIRewardAdsSlot, UIRewardAdsBadge>();
    Engine::Register<UILuckyWheel, UIRandomBox, UIRandomBoxObj, UILuckyWheelBadge,
                     UIRandomBoxBadge>();
    Engine::Register<UIRewardTab, UIGiftTop>();
    Engine::Register<UITrophyReward, UITrophyRewardSlot, UITrophyRewardBadge>();
    Engine::Register<UICredit, UICreditTab, UICreditTop, UICreditCoin, UICreditRhythm>();
    Engine::Register<ModalBuyCredit, ModalPurchasedItem>();
    // The option, language, exit and link classes have no group of their own and travel with the
    // shop.
    Engine::Register<UIOption, MenuLanguageSelect, ModalExitGame, UIBottomState, NeedsLink>();
}

} // namespace

// Runs each group once and keeps no flag of having done so, so a second call would pass every
// class to Engine::Register again.
void RegisterScreens()
{
    // These three are registered on their own because they fit none of the groups below. PrefLinks
    // supplies its field names through the Describe in PrefLinks.cpp.
    Engine::Register<PMControl, PrefLinks, AreaMusic>();
    RegisterLobby();
    RegisterChoosers();
    RegisterWardrobe();
    RegisterClimb();
    RegisterResults();
    RegisterRewardsAndShop();
}

} // namespace OrbPackage::Climbing
