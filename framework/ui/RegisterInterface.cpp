/*
 * Lists the interface classes that the engine is to know and adds two checks for names used in
 * content. RegisterInterface is the only entry point; the functions it calls are private to this
 * file and hold no state. A new class needs an entry in one of the lists, and a new list needs a
 * call at the end, or the class stays unregistered.
 */
#include "framework/RegisterFramework.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/animators/Keepers.h"
#include "framework/ui/animators/PlacementAnimators.h"
#include "framework/ui/animators/TimeOuts.h"
#include "framework/ui/animators/TimedUpdatable.h"
#include "framework/ui/dialogs/FileDialog.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/effects/Fragments.h"
#include "framework/ui/effects/MeshVertexColor.h"
#include "framework/ui/effects/PathMove.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/flow/MenuActions.h"
#include "framework/ui/flow/PMMethodAction.h"
#include "framework/ui/flow/SceneActions.h"
#include "framework/ui/flow/SimpleActions.h"
#include "framework/ui/flow/TutorialActions.h"
#include "framework/ui/lists/ScrollSnap.h"
#include "framework/ui/menu/MenuCompanions.h"
#include "framework/ui/menu/MenuCoverSceneLoad.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/menu/TutorialManager.h"
#include "framework/ui/menu/TutorialMenus.h"
#include "framework/ui/menu/TutorialSteps.h"
#include "framework/ui/tabs/Tab.h"
#include "framework/ui/tabs/TabSelect.h"
#include "framework/ui/touch/TouchHandler.h"
#include "framework/ui/widgets/MarkerUICamera.h"
#include "framework/ui/widgets/OnButtonAction.h"

namespace OrbPackage {

// One function for each folder of framework/ui, which registers that folder's classes.
namespace {

using Engine::Register;

void RegisterMenu()
{
    Register<MenuManager, MenuPanel, MenuCoverSceneLoad, MenuStartPage>();
    Register<MenuImmediatlyCommon, MenuWithAnimatorCommon, MenuWithTweenCommon, MenuTweenOpen>();
    Register<MenuLink, MenuOptAudio, MenuOptFocusUI, TimeToCloseUpdatable, NamedUI, NamedButton>();
    Register<TutorialEntity, TutorialManager, TutorialAction, MenuOptTutoAction,
             TuaAttachTransform>();
    Register<TuaAddCredit, TuaClickNamedBtn, TuaDelay, TuaDestroyUI, TuaFsmEvent, TuaObjectActive,
             TuaReturnTransform, TuaSetInstantFlag, TuaSetInstantStringFlag, TuaTabSelect,
             TuaQuillTextMessage, TuaUIFollow, TuRectPosMatch>();
    Register<TutorialMenuManager, TutorialMenuPanel, TutorialCanvasSetup, TutorialMenu,
             TutorialBackToNext, TuFsmEntity, MenuTuto, MenuTutoPage>();
    // Passes the function itself, so the menu manager decides which screen names are valid.
    Engine::Content::AddNameCheck("screen", &MenuManager::IsAuthored);
}

// ModalNormal is also the type behind the start screen's handle to its permission dialog.
void RegisterDialogs()
{
    Register<ModalNormal, PauseGame, ToasterMessage, ToasterMessageWithImageText, FileDialog>();
}

// Covers the state machine's own classes and also the menu options and button components that send
// it events or step it back. They belong here and not with the menus or widgets, so look in this
// list before adding one elsewhere.
void RegisterFlow()
{
    Register<FsmEntity, PMPushFSM, PMPopFSM, PMAudio, PMBGM, PMLog, PMAssetBundle>();
    Register<PMMenu, PMMenuPackage, PMMenuSwitch, PMMenuSwitchNum, PMMenuOption>();
    Register<PMCallStaticMethod, PMBranchStaticMethod, PMCallMethod>();
    Register<PMSceneLoad, PMWaitSceneComp, PMWaitSceneLoading>();
    Register<MenuOptFsmBack, MenuOptFsmStateBack, OnButtonFsmEvent, OnButtonFsmStateBack>();
    Register<PMCheckAndStartTuto, PMTuEnd, PMTuEvent, PMTuFlag, PMTuAction, PMTuMenu>();
    Register<OnButtonTuto, OnButtonTuFsmEvent>();
    // Prepends the folder, so the name Intro is looked up as Fsm/Intro. Content must give the bare
    // name, since a name that already has the folder would be looked up with it twice.
    Engine::Content::AddNameCheck(
        "machine", [](const std::string& name) { return Engine::Content::Exists("Fsm/" + name); });
}

void RegisterTabs()
{
    Register<TabSelect, TabMenu, TabPosition, TabPosVector, TabGroup, UIHelp>();
    Register<TabImage, TabSprite, TabScale, TabCanvasAlpha, TabRectSize>();
    Register<TabImageColor, TabSpriteColor, TabTextColor, TabTextMeshColor>();
}

void RegisterWidgets()
{
    Register<OnButtonAudio, OnButtonOpenUrl, OnButtonToggleMenu, OnButtonDebug, OnSelectAudio>();
    Register<MarkerUICamera, UIBGScale, MarkerStartScreenCover, UILineImg, OrbTouchKeyboard>();
}

void RegisterLists()
{
    Register<ScrollSnap, ScrollIndicator, ScrollSnapTween>();
}

void RegisterTouch()
{
    Register<TouchHandler, KeyToButton, CamPinchZoom, CamTargetTextureRendering>();
    Register<GestureDetector, UITouchSpin, DisableDragButtonClick, PhysicalDragThreshold>();
}

// Lists the concrete classes only. Shared bases such as KeeperUpdatable, which is abstract, and
// templates such as ColorCycleUpdatable have no entry. A new animator built on them needs its own.
void RegisterAnimators()
{
    Register<LocalPosUpdatable, LocalAnchorPosUpdatable, LocalRotUpdatable, AngleUpdatable>();
    Register<LocalScaleUpdatable, RectSizeUpdatable, SpinUpdatable>();
    Register<ImageColorUpdatable, SpriteColorUpdatable, TextColorUpdatable>();
    // Several of the colour classes behave alike and differ only in type, as TextColorUpdatable
    // and QuillUIColorUpdatable do. Each is a separate class to the engine, so registering one
    // does not cover its twins.
    Register<TextMeshColorUpdatable, QuillColorUpdatable, QuillUIColorUpdatable>();
    Register<QuillTextColorUpdatable, ImageColorWaveUpdate, SpriteColorWaveUpdate>();
    Register<LocalScaleFixUpdatable, PostionLinkUpdatable, ToasterAnchor, QuillTextTextMatch>();
    // Both inherit their place from SiblingPlace, which is a plain struct and is not registered;
    // each describes the inherited fields itself.
    Register<Sibling, SiblingUpdatable>();
    Register<TimeToDestroyUpdatable, TimeToDisableUpdatable, TimeToDespawnUpdatable>();
}

void RegisterEffects()
{
    Register<FaceToCam, SpriteFitToCam, PathMove, HoverMove, FragmentExplo, FragmentRigid>();
    Register<MatColorAnimation, MatColorsAnimation, ParticleToPos>();
    Register<MeshVertexColor, SkinMeshVertexColor, SkinMeshVertexColorDirect>();
    Register<RenderSettingGrab, LightmapCoodiCache, RhythmBgMiscProvider>();
}

} // namespace

// Makes the one call that each list needs. Dropping a line here leaves out that folder's classes,
// and with RegisterMenu or RegisterFlow its name check as well.
void RegisterInterface()
{
    RegisterMenu();
    RegisterDialogs();
    RegisterFlow();
    RegisterTabs();
    RegisterWidgets();
    RegisterLists();
    RegisterTouch();
    RegisterAnimators();
    RegisterEffects();
}

} // namespace OrbPackage
