#include "framework/ui/tabs/Tab.h"

namespace OrbPackage {

void TabValue::Select(int num)
{
    currentTabNum = num;
    const int length = GetLength();
    if (num < 0 || num >= length) {
        OutRangeCallback.Raise();
        OutOfRange();
    }
    for (int i = 0; i < length; ++i) {
        if (i == num)
            ActivateTab(i);
        else
            DeactivateTab(i);
    }
}

} // namespace OrbPackage
