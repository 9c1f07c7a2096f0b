#pragma once

#include "framework/core/Observable.h"
#include "framework/ui/tabs/Tab.h"

namespace OrbPackage::Climbing {

/// A tab bar that shows the page that one of the lobby's page values holds, and asks the machine
/// for another page with "SELECT". Each paged screen's bar names only its value. A tap on a bar
/// whose screen is closing changes nothing, since the flow has moved on.
class PageTabs : public Engine::Component {
public:
    using DescribedRoot = PageTabs;
    static void Describe(Engine::TypeBuilder<PageTabs>& type);

    void UpdateCategoty(int category) { _stateTab.Select(category); }
    void OnCategorySelect(int category);

protected:
    virtual ObservableInt& Page() const = 0;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    TabGroupValue _stateTab;
};

} // namespace OrbPackage::Climbing
