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
    if (MenuManager* manager = MenuManager::Instance(); manager && !menuList[num].empty())
        manager->OpenMenu(menuList[num]);
}

void TabMenuValue::DeactivateTab(int num)
{
    if (MenuManager* manager = MenuManager::Instance())
        manager->CloseMenu(menuList[num]);
}

} // namespace OrbPackage
