#pragma once

#include "framework/ui/tabs/Tab.h"

namespace OrbPackage {

/// Tabs that are selected together, in order. Content writes the list of their objects.
struct TabGroupValue {
    static void Describe(Engine::TypeBuilder<TabGroupValue>& type);

    void Select(int num) const;

    std::vector<Engine::Handle<Tab>> tabList;
};

class TabGroup final : public Engine::Component, public TabGroupValue {
public:
    static void Describe(Engine::TypeBuilder<TabGroup>& type);
};

} // namespace OrbPackage
