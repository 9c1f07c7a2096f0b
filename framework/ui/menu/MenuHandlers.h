#pragma once

// What a component on a screen's own object implements to hear of the screen. Children hear
// nothing.

namespace OrbPackage {

class IMenuEventHandler {
public:
    virtual void OnMenuOpening() {}
    virtual void OnMenuLive() {}
    virtual void OnMenuStateChange() {}
    virtual void OnMenuClosing() {}

protected:
    ~IMenuEventHandler() = default;
};

/// Gets the back key when the screen's back control is InvokeBackEvent.
class IMenuManagerEventHandler {
public:
    virtual void OnBackEvent() = 0;

protected:
    ~IMenuManagerEventHandler() = default;
};

} // namespace OrbPackage
