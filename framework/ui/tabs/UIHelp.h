#pragma once

#include "framework/ui/tabs/TabPosition.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage {

/// Pages to leaf through, with a marker that shows which one is open. It starts at the first.
class UIHelp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIHelp>& type);

    void OnButtonNext() { Turn(1); }
    void OnButtonPrev() { Turn(-1); }
    void UpdateUI();

    TabSelectValue pageTab;
    TabPosVectorValue indicatorTab;
    /// The first page follows the last.
    bool circularMode = false;
    int currentPage = 0;

protected:
    void OnEnabled() override;

private:
    void Turn(int pages);
};

} // namespace OrbPackage
