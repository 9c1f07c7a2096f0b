/*
 * Manages the screens shown during tutorials and the pages on them. Panels collect the screens
 * among their children and register with one persistent manager, which opens and closes screens by
 * name and offers the back key to the newest panel first. Paged screens count presses of their
 * next button through TurnPage, and after the last page send an end event to the shared state
 * machine in TuFsmEntity. Opening such a screen again starts it from its first page.
 */
#include "framework/ui/menu/TutorialMenus.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/tabs/TabSelect.h"
#include "framework/ui/widgets/MarkerUICamera.h"

#include <algorithm>
#include <ranges>

namespace OrbPackage {
namespace {

bool IsShownOrShowing(const Menu* menu)
{
    // The order matters: null and destroyed screens are ruled out before IsOpen is called on them.
    return menu && !menu->IsDestroyed() && menu->IsOpen();
}

// What a press of the next button led to: another page, the end, or nothing.
enum class PageTurn { Page, End, Ignored };

/// Past the last page comes the end, once: presses after it are ignored.
PageTurn TurnPage(int& currentIndex, int pageCount)
{
    // With 3 pages the presses give Page, Page, End, then Ignored, as the index goes 1, 2, 3 and
    // stays. With 0 pages the limit is 1, so the first press is the end and the second is ignored.
    if (currentIndex >= std::max(pageCount, 1))
        return PageTurn::Ignored;
    ++currentIndex;
    return currentIndex < pageCount ? PageTurn::Page : PageTurn::End;
}

} // namespace

void TutorialMenuManager::Describe(Engine::TypeBuilder<TutorialMenuManager>& type)
{
    type.Static("Instance", &TutorialMenuManager::Instance);
    type.Method("BackEventProc", &TutorialMenuManager::BackEventProc);
    type.Method("CloseAllMenu", &TutorialMenuManager::CloseAllMenu);
    type.Method("DisableAllMenu", &TutorialMenuManager::DisableAllMenu);
}

TutorialMenuManager* TutorialMenuManager::Instance()
{
    if (!_instance)
        _instance = CreatePersistent<TutorialMenuManager>("[TutorialMenuManger]");
    return _instance;
}

void TutorialMenuManager::RegisterMenuPanel(TutorialMenuPanel* panel)
{
    const auto isThis = [&](const TutorialMenuPanel* listed) { return listed == panel; };
    // A panel registered twice is listed once and keeps its first place. That order decides which
    // panel OpenMenu searches first and which gets the back key last.
    if (std::ranges::none_of(menuPanelPool, isThis))
        menuPanelPool.push_back(panel);
}

void TutorialMenuManager::DeregisterMenuPanel(TutorialMenuPanel* panel)
{
    std::erase_if(menuPanelPool, [&](const TutorialMenuPanel* listed) { return listed == panel; });
}

template <class Visit>
void TutorialMenuManager::ForEachPanel(Visit visit) const
{
    // Goes through a copy, because a visit may disable a panel and so remove it from the pool. The
    // check comes just before each visit, as an earlier one may have destroyed the panel.
    for (TutorialMenuPanel* panel : std::vector(menuPanelPool))
        if (panel && !panel->IsDestroyed())
            visit(*panel);
}

Menu* TutorialMenuManager::OpenMenu(std::string_view name)
{
    // Stops at the first screen of that name, in the order the panels registered.
    for (TutorialMenuPanel* panel : std::vector(menuPanelPool)) {
        if (!panel || panel->IsDestroyed())
            continue;
        for (Menu* menu : panel->Menus()) {
            if (menu && menu->Name() == name) {
                menu->Open();
                // The result of Open is not passed on, so a pointer means that the screen was
                // found, not that it opened.
                return menu;
            }
        }
    }
    return nullptr;
}

void TutorialMenuManager::CloseMenu(std::string_view name)
{
    // Unlike OpenMenu this does not stop at the first panel: the first screen of that name is
    // closed in each.
    ForEachPanel([&](TutorialMenuPanel& panel) {
        const auto& menus = panel.Menus();
        const auto named = std::ranges::find_if(
            menus, [&](const Menu* menu) { return menu && menu->Name() == name; });
        if (named != menus.end())
            (*named)->Close();
    });
}

void TutorialMenuManager::CloseMenu(Engine::SceneObject* object)
{
    if (Menu* menu = object ? object->Get<Menu>() : nullptr)
        menu->Close();
}

void TutorialMenuManager::CloseAllMenu()
{
    ForEachPanel([](TutorialMenuPanel& panel) {
        // Asks the children themselves, which also reaches screens attached after the panel filled
        // its pool.
        for (Engine::SceneObject* child : panel.Owner().Children())
            if (Menu* menu = child->Get<Menu>(); IsShownOrShowing(menu))
                menu->Close();
    });
}

void TutorialMenuManager::DisableAllMenu()
{
    ForEachPanel([](TutorialMenuPanel& panel) {
        for (Engine::SceneObject* child : panel.Owner().Children()) {
            // A screen that were only hidden would keep its life step, and the back key would
            // still find it.
            if (Menu* menu = child->Get<Menu>())
                menu->Disable();
            else
                child->SetActive(false);
        }
    });
}

void TutorialMenuManager::OnFrame()
{
    // The key counts only during a tutorial, and not if BackEventProc already ran in this frame.
    if (Engine::Input::WasPressed(Engine::Key::Back) && !TookBackKeyThisFrame() &&
        TutorialManager::Instance()->IsInTutorial())
        BackEventProc();
}

bool TutorialMenuManager::TookBackKeyThisFrame() const
{
    return _backTakenFrame == Engine::Clock::FrameCount();
}

void TutorialMenuManager::BackEventProc()
{
    // Marked before any screen reacts, and also when none does, so whoever asks in this frame is
    // told that the key was taken.
    _backTakenFrame = Engine::Clock::FrameCount();
    // The newest panel and its last screen come first. Copies are used because closing a screen
    // may change either list.
    for (TutorialMenuPanel* panel : std::views::reverse(std::vector(menuPanelPool))) {
        if (!panel || panel->IsDestroyed())
            continue;
        for (Menu* menu : std::views::reverse(std::vector(panel->Menus()))) {
            if (!IsShownOrShowing(menu))
                continue;
            switch (menu->backControl) {
            case MenuBackEventControlType::NoBackEvent:
                // Moves on to the next screen, so the key passes through this one to those behind
                // it.
                continue;
            case MenuBackEventControlType::CloseMenu:
                menu->Close();
                return;
            case MenuBackEventControlType::InvokeBackEvent:
                menu->DeliverBackEvent();
                return;
            }
        }
    }
}

void TutorialMenuPanel::Describe(Engine::TypeBuilder<TutorialMenuPanel>& type)
{
    type.Field("usedCanvas", &TutorialMenuPanel::usedCanvas);
    type.State("menuPool", &TutorialMenuPanel::menuPool);
}

void TutorialMenuPanel::PrepareMenu()
{
    menuPool.clear();
    // Only direct children count; a screen nested deeper is not found.
    for (Engine::SceneObject* child : Owner().Children())
        if (Menu* menu = child->Get<Menu>())
            menuPool.push_back(menu);
}

void TutorialMenuPanel::Register()
{
    // A filled pool is kept as it is, so screens attached later come in only through another
    // PrepareMenu.
    if (menuPool.empty())
        PrepareMenu();
    TutorialMenuManager::Instance()->RegisterMenuPanel(this);
}

void TutorialMenuPanel::OnDisabled()
{
    TutorialMenuManager::Instance()->DeregisterMenuPanel(this);
}

Engine::SceneObject* TutorialMenuPanel::AttachPrefab(const Engine::SceneObject* original)
{
    return Engine::Instantiate(original, &Owner());
}

Engine::Canvas& TutorialMenuPanel::UsedCanvas() const
{
    // The authored canvas wins over the search. A panel that has neither fails the assertion.
    Engine::Canvas* canvas = usedCanvas ? usedCanvas.Get() : Owner().GetInParents<Engine::Canvas>();
    ENGINE_ASSERT(canvas);
    return *canvas;
}

void TutorialCanvasSetup::Describe(Engine::TypeBuilder<TutorialCanvasSetup>& type)
{
    type.Field("canvas", &TutorialCanvasSetup::canvas);
    type.Field("useUICam", &TutorialCanvasSetup::useUICam);
}

void TutorialCanvasSetup::OnCreated()
{
    if (useUICam && canvas)
        canvas->SetCamera(MarkerUICamera::FindCamera());
}

void TutorialMenu::Describe(Engine::TypeBuilder<TutorialMenu>& type)
{
    type.Base<TweenedMenu>();
}

void TuFsmEntity::Describe(Engine::TypeBuilder<TuFsmEntity>& type)
{
    type.Field("enableAndStartTuto", &TuFsmEntity::enableAndStartTuto);
    type.Static("fsm", &fsm);
}

void TuFsmEntity::Send(std::string_view event)
{
    // Without a machine the event is dropped, not kept for later.
    if (fsm)
        fsm->SendEvent(event);
}

void TuFsmEntity::OnCreated()
{
    // The first object to be created keeps the machine. A second one, as when its scene loads
    // again, removes itself and leaves the running machine alone.
    if (fsm) {
        Owner().Destroy();
        return;
    }
    fsm = Owner().Get<Engine::StateMachine>();
    Owner().KeepAcrossScenes();
}

void TuFsmEntity::OnEnabled()
{
    // A duplicate that OnCreated has just destroyed may still be enabled, and must not send the
    // start event to the first one's machine.
    if (enableAndStartTuto && !Owner().IsDestroyed())
        Send("START_TUTO");
}

void MenuTuto::Describe(Engine::TypeBuilder<MenuTuto>& type)
{
    type.Base<TweenedMenu>();
    type.Field("tipText", &MenuTuto::tipText);
    type.Field("contentsCode", &MenuTuto::contentsCode).Names("text");
    type.Field("endCode", &MenuTuto::endCode);
    type.Field("endAndClose", &MenuTuto::endAndClose);
    type.State("currentIndex", &MenuTuto::currentIndex);
    type.Method("OnButtonNext", &MenuTuto::OnButtonNext);
}

void MenuTuto::Opening()
{
    // Without tween targets the base class calls Live within this call, before the index goes back
    // to 0.
    TweenedMenu::Opening();
    currentIndex = 0;
    ShowPage();
}

void MenuTuto::ShowPage()
{
    // A screen without contents keeps the text it was authored with.
    if (tipText && currentIndex < static_cast<int>(contentsCode.size()))
        tipText->SetText(Localization::Get(contentsCode[currentIndex]));
}

void MenuTuto::OnButtonNext()
{
    // Presses during a transition are dropped, so pages turn only on a screen that has fully
    // arrived.
    if (_MenuLifeStep != MenuLifeStep::Live)
        return;
    switch (TurnPage(currentIndex, static_cast<int>(contentsCode.size()))) {
    case PageTurn::Page:
        ShowPage();
        break;
    case PageTurn::End:
        // The event goes out before the screen closes, so the machine handles it first.
        if (!endCode.empty())
            TuFsmEntity::Send(endCode);
        if (endAndClose)
            TutorialMenuManager::Instance()->CloseMenu(Name());
        break;
    case PageTurn::Ignored:
        break;
    }
}

void MenuTutoPage::Describe(Engine::TypeBuilder<MenuTutoPage>& type)
{
    type.Base<TweenedMenu>();
    type.Field("tab", &MenuTutoPage::tab);
    type.Field("endCode", &MenuTutoPage::endCode);
    type.State("currentIndex", &MenuTutoPage::currentIndex);
    type.Method("OnButtonNext", &MenuTutoPage::OnButtonNext);
}

void MenuTutoPage::Opening()
{
    TweenedMenu::Opening();
    currentIndex = 0;
    ShowPage();
}

void MenuTutoPage::ShowPage()
{
    // The index equals the page count after the end, which is not a page to select.
    if (tab && currentIndex < tab->GetLength())
        tab->Select(currentIndex);
}

void MenuTutoPage::OnButtonNext()
{
    if (_MenuLifeStep != MenuLifeStep::Live)
        return;
    // Without a tab there are 0 pages, so the first press is already the end.
    const PageTurn turn = TurnPage(currentIndex, tab ? tab->GetLength() : 0);
    // At the end this screen only sends its event and does not close itself.
    if (turn == PageTurn::Page)
        ShowPage();
    else if (turn == PageTurn::End && !endCode.empty())
        TuFsmEntity::Send(endCode);
}

} // namespace OrbPackage
