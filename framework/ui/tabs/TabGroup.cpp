/*
 * Hands one number to each listed tab in list order.
 */
#include "framework/ui/tabs/TabGroup.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void TabGroupValue::Describe(Engine::TypeBuilder<TabGroupValue>& type)
{
    type.Shorthand("tabList");
    type.Field("tabList", &TabGroupValue::tabList);
}

void TabGroupValue::Select(int num) const
{
    // Each tab checks the number against its own length: 2 selects the last of three entries but
    // leaves none selected among two.
    for (const Engine::Handle<Tab>& tab : tabList)
        tab->Select(num);
}

void TabGroup::Describe(Engine::TypeBuilder<TabGroup>& type)
{
    type.Shorthand("tabList");
    type.Field("tabList", &TabGroup::tabList);
    type.Method("Select", &TabGroup::Select);
}

} // namespace OrbPackage
