/*
 * Carries out a change of tab: an object is switched on or off, a menu is opened or closed by
 * name, or a marker is moved to a slot. UIHelp at the end keeps one page index and hands it to
 * both a page list and a marker list, so the two change together.
 */
#include "framework/ui/tabs/TabSelect.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void TabSelectValue::Describe(Engine::TypeBuilder<TabSelectValue>& type)
{
    DescribeFields(type);
}

void TabSelectValue::ActivateTab(int num)
{
    // A null entry is a valid index that shows nothing.
    if (objList[num])
        objList[num]->SetActive(true);
}

void TabSelectValue::DeactivateTab(int num)
{
    if (objList[num])
        objList[num]->SetActive(false);
}

void TabMenuValue::Describe(Engine::TypeBuilder<TabMenuValue>& type)
{
    DescribeFields(type);
}

void TabMenuValue::ActivateTab(int num)
{
    // An empty name opens no menu, and without a manager the call does nothing.
    if (MenuManager* manager = MenuManager::Instance(); manager && !menuList[num].empty())
        manager->OpenMenu(menuList[num]);
}

void TabMenuValue::DeactivateTab(int num)
{
    if (MenuManager* manager = MenuManager::Instance())
        manager->CloseMenu(menuList[num]);
}

namespace {

Engine::Vec3 PositionOf(Engine::Vec3 slot)
{
    return slot;
}

Engine::Vec3 PositionOf(const Engine::Handle<Engine::SceneObject>& slot)
{
    return slot->LocalPosition();
}

} // namespace

template <class Slot>
void TabMarkerValue<Slot>::ActivateTab(int num)
{
    target->SetActive(true);
    target->SetLocalPosition(PositionOf(this->targetList[num]) + offset);
}

template <class Slot>
void TabMarkerValue<Slot>::OutOfRange()
{
    if (target)
        target->SetActive(false);
}

// The template's bodies are in this source file, so each slot type used elsewhere has to be
// instantiated here.
template class TabMarkerValue<Engine::Handle<Engine::SceneObject>>;
template class TabMarkerValue<Engine::Vec3>;

void TabPosVector::Describe(Engine::TypeBuilder<TabPosVector>& type)
{
    type.Base<TabOf>();
    type.Field("targetHelper", &TabPosVector::_targetHelper);
    type.Method("SetPostionFromHelper", &TabPosVector::SetPostionFromHelper);
}

void TabPosVector::SetPostionFromHelper()
{
    // Without this, a second call would append the positions again.
    targetList.clear();
    for (const auto& helper : _targetHelper)
        targetList.push_back(PositionOf(helper));
}

void UIHelp::Describe(Engine::TypeBuilder<UIHelp>& type)
{
    type.Field("pageTab", &UIHelp::pageTab);
    type.Field("indicatorTab", &UIHelp::indicatorTab);
    type.Field("circularMode", &UIHelp::circularMode);
    type.State("currentPage", &UIHelp::currentPage);
    type.Method("OnButtonNext", &UIHelp::OnButtonNext);
    type.Method("OnButtonPrev", &UIHelp::OnButtonPrev);
}

void UIHelp::OnEnabled()
{
    currentPage = 0;
    UpdateUI();
    pageTab.Select(0);
}

void UIHelp::UpdateUI()
{
    pageTab.Select(currentPage);
    indicatorTab.Select(currentPage);
}

void UIHelp::Turn(int pages)
{
    const int lastPage = pageTab.GetLength() - 1;
    // With 3 pages, next from 2 gives 3, which becomes 0 in circular mode and 2 otherwise;
    // previous from 0 gives -1, which becomes 2 or 0.
    currentPage += pages;
    if (currentPage > lastPage)
        currentPage = circularMode ? 0 : lastPage;
    else if (currentPage < 0)
        currentPage = circularMode ? lastPage : 0;
    UpdateUI();
}

} // namespace OrbPackage
