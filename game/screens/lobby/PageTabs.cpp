/*
 * Keeps the tabs in step with the value that Page() returns while the bar is enabled, and lets a
 * tap write that value.
 */
#include "game/screens/lobby/PageTabs.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"

namespace OrbPackage::Climbing {

void PageTabs::Describe(Engine::TypeBuilder<PageTabs>& type)
{
    type.Base<Component>();
    type.Field("_stateTab", &PageTabs::_stateTab);
    type.Method("OnCategorySelect", &PageTabs::OnCategorySelect);
}

void PageTabs::OnEnabled()
{
    Page().Add(this, &PageTabs::UpdateCategoty);
}

void PageTabs::OnDisabled()
{
    Page().RemoveAllOf(this);
}

void PageTabs::OnCategorySelect(int category)
{
    if (!Menu::IsOpenAround(Owner()))
        return;
    // Written before the event goes out, so whatever answers "SELECT" finds the new page.
    Page().SetValue(category);
    FsmEntity::SendEvent("SELECT");
}

} // namespace OrbPackage::Climbing
