/*
 * Keeps two lists of screens: the pool of those it can reuse, and the open ones in the order in
 * which they were shown. Opening by name looks in the pool first and otherwise copies a template
 * into it; both ways end in Show, which puts the screen last. Each frame first drops dead and
 * closed entries, then moves always-on-top screens to the end, and only then reads the back key,
 * because BackEventProc takes the last fitting screen for the topmost.
 */
#include "framework/ui/menu/MenuManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/ui/menu/TutorialMenus.h"

namespace OrbPackage {
namespace {

namespace Content = Engine::Content;
using Engine::SceneObject;

constexpr std::string_view MenuFolder = "Menu";
constexpr std::size_t WarmUpsPerFrame = 3;

bool IsGone(const Menu* menu)
{
    return !menu || menu->IsDestroyed();
}

/// Code may close or hide a screen behind the manager's back.
bool IsClosed(const Menu* menu)
{
    return IsGone(menu) || !menu->IsOpen();
}

bool IsOrdinary(const Menu* menu)
{
    return menu->menuIndexType != MenuIndexType::AlwaysTop;
}

bool TakesBackKey(const Menu* menu)
{
    return menu->backControl != MenuBackEventControlType::NoBackEvent;
}

} // namespace

void MenuManager::Describe(Engine::TypeBuilder<MenuManager>& type)
{
    type.Field("mainMenuPanel", &MenuManager::mainMenuPanel);
    type.Field("menuPanel", &MenuManager::menuPanel);
    type.Field("startAndAllMenuDisable", &MenuManager::startAndAllMenuDisable);
    type.Field("defaultBackEventMenu", &MenuManager::defaultBackEventMenu).Names("screen");
    type.Field("backProc", &MenuManager::backProc);
    type.Field("enableGetAppFocusMenu", &MenuManager::enableGetAppFocusMenu);
    type.State("_menuPool", &MenuManager::_menuPool);
    type.State("_menuActived", &MenuManager::_menuActived);
    type.Static("blockBackEvent", &blockBackEvent);
    type.Method("BackEventProc", &MenuManager::BackEventProc);
    type.Method("PopDefaultBackEventMenu", &MenuManager::PopDefaultBackEventMenu);
    type.Method("CloseAllMenuInPool", &MenuManager::CloseAllMenuInPool);
    type.Method("ClickNamedButton", &MenuManager::ClickNamedButton);
}

MenuManager* MenuManager::Instance()
{
    // The handle can still refer to a manager that is already destroyed, so both are checked.
    return _instance && !_instance->IsDestroyed() ? _instance.Get() : nullptr;
}

bool MenuManager::IsAuthored(const std::string& name)
{
    const auto isInScene = [&](const SceneObject* scene) {
        return std::ranges::count(scene->GetAllInChildren<Menu>(Engine::Inactive::Include), name,
                                  &Menu::Name) > 0;
    };
    const auto isProvided = [&](const ObjProvider* provider) {
        return std::ranges::count(provider->ObjList, name, &ObjData::name) > 0;
    };
    // The tests run from left to right and stop at the first hit, so the scenes are loaded only if
    // neither the folder nor the dictionary has the name.
    return !Content::PathOf(MenuFolder, name).empty() ||
           std::ranges::any_of(Content::LoadFolder<ObjProvider>("Object"), isProvided) ||
           std::ranges::any_of(Content::LoadFolder<SceneObject>("Scenes"), isInScene);
}

void MenuManager::OnCreated()
{
    _instance = this;
    // The layers must be known before GatherScreens walks them. An authored list is taken as it
    // is, without adding the panels found in the scene.
    if (menuPanel.empty())
        std::ranges::copy(Engine::FindComponents<MenuPanel>(), std::back_inserter(menuPanel));
    if (!mainMenuPanel && !menuPanel.empty())
        mainMenuPanel = menuPanel.front();
    GatherScreens();
}

void MenuManager::GatherScreens()
{
    for (const MenuPanel* panel : menuPanel) {
        for (const SceneObject* child : panel->Owner().Children()) {
            // Looks at direct children only; a screen nested deeper in a layer does not enter the
            // pool.
            auto* menu = child->Get<Menu>();
            if (!menu)
                continue;
            _menuPool.push_back(menu);
            if (startAndAllMenuDisable)
                menu->Disable();
        }
    }
}

void MenuManager::OnFrame()
{
    std::erase_if(_menuPool, IsGone);
    std::erase_if(_menuActived, IsClosed);
    RaiseAlwaysTopMenus();
    if (Engine::Input::WasPressed(Engine::Key::Back) && !blockBackEvent)
        BackEventProc();
}

void MenuManager::RaiseAlwaysTopMenus()
{
    // Order within each group is kept: with T always on top, A T C becomes A C T. The loop below
    // relies on this, as it walks back from the end and stops at the first ordinary screen.
    if (!std::ranges::is_partitioned(_menuActived, IsOrdinary))
        std::ranges::stable_partition(_menuActived, IsOrdinary);

    _alwaysTopMenuIndex = 0;
    const auto topmost = _menuActived.rbegin();
    for (auto menu = topmost; menu != _menuActived.rend() && !IsOrdinary(*menu); ++menu) {
        ++_alwaysTopMenuIndex;
        SceneObject& object = (*menu)->Owner();
        const auto isSibling = [&](Menu* other) {
            return other->Owner().Parent() == object.Parent();
        };
        // Counts the always-on-top screens already placed under the same parent. With five
        // children and two such screens, the topmost gets index 4 and the next 5 - 1 - 1 = 3.
        // Screens under other parents do not shift the place.
        const int above = static_cast<int>(std::count_if(topmost, menu, isSibling));
        const int place = object.Parent()->ChildCount() - 1 - above;
        if (object.SiblingIndex() != place)
            object.SetSiblingIndex(place);
    }
}

void MenuManager::PrintActiveMenu() const
{
    std::string names;
    for (const Menu* menu : _menuActived)
        if (!IsGone(menu))
            names += (names.empty() ? "" : ", ") + menu->Name();
    Engine::Log::Info(fmt::format("Open screens: {}", names.empty() ? "none" : names));
}

void MenuManager::OnFocusChanged(bool hasFocus)
{
    if (hasFocus && enableGetAppFocusMenu && Engine::Clock::TimeScale() > 0)
        PopDefaultBackEventMenu();
}

Menu* MenuManager::FindIn(const std::vector<Engine::Handle<Menu>>& menus, MenuName name,
                          Filter isWanted)
{
    // The first match in list order wins, so a search of the open screens that fits several
    // returns the oldest, not the topmost.
    for (Menu* menu : menus)
        if (!IsGone(menu) && isWanted(menu) && (!name || menu->Name() == *name))
            return menu;
    return nullptr;
}

Menu* MenuManager::FindTemplate(MenuName name, Filter isWanted)
{
    // A name leads to one path in the folder; without a name, the first object that passes the
    // filter is taken. The cast turns a missing object into null.
    if (name)
        return dynamic_cast<Menu*>(
            Content::FindObject(Content::PathOf(MenuFolder, *name), isWanted));
    const std::vector<Engine::Object*> all = Content::FindObjects(MenuFolder, isWanted);
    return all.empty() ? nullptr : dynamic_cast<Menu*>(all.front());
}

Menu* MenuManager::OpenNamed(MenuName name, Filter isWanted)
{
    if (Menu* pooled = FindIn(_menuPool, name, isWanted))
        return Show(pooled);
    const Menu* original = FindTemplate(name, isWanted);
    // After the report, the null passes through AddCopy and Show back to the caller.
    if (!original)
        Content::ReportMissing("screen", name.value_or("of that class"));
    return OpenCopy(original);
}

Menu* MenuManager::AddCopy(const Menu* original)
{
    if (!original)
        return nullptr;
    Menu* menu = mainMenuPanel->AttachPrefabAndGet<Menu>(&original->Owner());
    // Later searches of the pool compare names, so the copy must bear exactly the name of its
    // template.
    menu->Owner().SetName(original->Name());
    _menuPool.push_back(menu);
    return menu;
}

Menu* MenuManager::Show(Menu* menu)
{
    if (menu && menu->Open()) {
        // Taking the screen out first keeps it from being listed twice and makes one that is
        // opened again the newest. If Open refuses, the order stays as it was.
        std::erase(_menuActived, menu);
        _menuActived.push_back(menu);
    }
    return menu;
}

void MenuManager::CloseMenu(Menu* menu)
{
    // A screen that is still open after Close stays in both lists; OnFrame drops it from the open
    // ones once it is no longer open.
    if (!menu || !menu->Close() || menu->IsOpen())
        return;
    std::erase(_menuActived, menu);
    // Once out of the pool, an instant screen is not found by the next opening, which makes a new
    // copy instead.
    if (menu->menuLifeType == MenuLifeType::Instant)
        std::erase(_menuPool, menu);
}

std::vector<Engine::Handle<Menu>> MenuManager::OpenMenus() const
{
    // Filters a copy, which leaves out screens closed since the last frame without changing the
    // manager's own list.
    std::vector<Engine::Handle<Menu>> open = _menuActived;
    std::erase_if(open, IsClosed);
    return open;
}

void MenuManager::CloseAllMenuInPool()
{
    // Walks a copy, newest first, because CloseMenu may erase from the pool during the loop.
    for (Menu* menu : std::vector(_menuPool.rbegin(), _menuPool.rend()))
        CloseMenu(menu);
}

void MenuManager::DisableAllMenuInPool()
{
    for (Menu* menu : std::vector(_menuPool))
        if (menu)
            menu->Disable();
    std::erase_if(_menuActived, IsClosed);
}

void MenuManager::PrecalculationMenu(std::function<void()> callback)
{
    StartSequence(WarmUp(std::move(callback)));
}

Engine::Sequence MenuManager::WarmUp(std::function<void()> callback)
{
    co_await Engine::NextFrame();
    // Works on a snapshot, so changes to the pool between frames cannot invalidate the batches.
    // Seven screens make batches of 3, 3 and 1, each shown for one frame.
    std::vector<Engine::Handle<Menu>> pool = _menuPool;
    for (std::size_t first = 0; first < pool.size(); first += WarmUpsPerFrame) {
        const std::span batch(pool.data() + first, std::min(WarmUpsPerFrame, pool.size() - first));
        for (Menu* menu : batch)
            if (menu)
                menu->Owner().SetActive(true);
        co_await Engine::NextFrame();
        // Checked again, since a screen may have gone during the frame of waiting.
        for (Menu* menu : batch)
            if (menu)
                menu->Disable();
    }
    // Also reached with an empty pool, then after the first frame of waiting.
    if (callback)
        callback();
}

MenuPanel* MenuManager::GetMenuPanel(std::string_view key) const
{
    for (MenuPanel* panel : menuPanel)
        if (panel && panel->Owner().Name() == key)
            return panel;
    return nullptr;
}

Menu* MenuManager::GetTopMenuOfPanel(bool ignoreMenuNoBackEvent) const
{
    Menu* top = nullptr;
    for (std::size_t layer = 1; layer < menuPanel.size(); ++layer) {
        for (const SceneObject* child : menuPanel[layer]->Owner().Children()) {
            auto* menu = child->IsActiveSelf() ? child->Get<Menu>() : nullptr;
            // Later children and higher layers overwrite earlier finds, so the last match is the
            // one drawn on top.
            if (!IsClosed(menu) && (!ignoreMenuNoBackEvent || TakesBackKey(menu)))
                top = menu;
        }
    }
    return top;
}

void MenuManager::BackEventProc()
{
    // A tutorial's screens take the key, also in the frame in which it ended the tutorial.
    if (TutorialManager::Instance()->IsInTutorial() ||
        TutorialMenuManager::Instance()->TookBackKeyThisFrame())
        return;
    // Screens that do not take the key are passed over rather than blocking it: if A closes on
    // back and B above it ignores the key, A is closed.
    std::vector<Engine::Handle<Menu>> takers = OpenMenus();
    std::erase_if(takers, std::not_fn(TakesBackKey));
    if (takers.empty())
        PopDefaultBackEventMenu();
    else if (takers.back()->backControl == MenuBackEventControlType::CloseMenu)
        CloseMenu(takers.back().Get());
    else
        takers.back()->DeliverBackEvent();
}

void MenuManager::PopDefaultBackEventMenu()
{
    // The handler is asked first, even if no default screen is named.
    if ((backProc && backProc->Handler()) || defaultBackEventMenu.empty())
        return;
    // The dictionary's template would give a new copy each time, so a pooled screen is preferred.
    // A name that the dictionary lacks is left to the folder.
    if (FindMenuFromPool(defaultBackEventMenu) ||
        !ObjectDictionary::GetObjData(defaultBackEventMenu))
        OpenMenu(defaultBackEventMenu);
    else
        OpenMenu(ObjectDictionary::GetObject<SceneObject>(defaultBackEventMenu));
}

void MenuPanel::Describe(Engine::TypeBuilder<MenuPanel>& type)
{
    type.Field("usedCanvas", &MenuPanel::_usedCanvas);
}

Engine::Canvas& MenuPanel::UsedCanvas() const
{
    Engine::Canvas* canvas =
        _usedCanvas ? _usedCanvas.Get() : Owner().GetInParents<Engine::Canvas>();
    ENGINE_ASSERT(canvas);
    return *canvas;
}

Engine::SceneObject* MenuPanel::AttachPrefab(const Engine::SceneObject* original)
{
    return Engine::Instantiate(original, &Owner());
}

} // namespace OrbPackage
