#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/Observable.h"

// Companions of a view that scrolls sideways. Lengths are canvas units.

namespace OrbPackage {

/// Draws the view to the nearest page once it has been let go and has all but stopped.
class ScrollSnap final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScrollSnap>& type);

    /// At once.
    void MoveToPage(int pageNum);
    int CurrentPageNum() const { return _currentPageNum; }

    OrbAction<int> OnPageChange;

private:
    void OnCreated() override { FindParts(); }
    void OnFrame() override;
    void FindParts();
    float PositionOf(int page) const;

    /// Unless authored, the view on this object and its content.
    Engine::Handle<Engine::ScrollView> _scrollRect;
    Engine::Handle<Engine::AnchoredRect> _contents;
    /// The width of a page, and where the contents are at page 0.
    float _snapInterval = 720;
    float _snapIntervalOffset = 0;
    /// Compared with the squared speed.
    float _snapEnableSpeed = 10;
    float _snapSpeed = 30;
    int _currentPageNum = 0;
};

/// Shows an arrow on each side to which a view as wide as the screen can scroll.
class ScrollIndicator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScrollIndicator>& type);

    /// Measures the contents.
    void Init();
    /// For the view's `onScroll`.
    void UpdateScrollSideArrow();

private:
    void OnEnabled() override { Init(); }

    Engine::Handle<Engine::SceneObject> _leftArrowObj;
    Engine::Handle<Engine::SceneObject> _rightArrowObj;
    Engine::Handle<Engine::AnchoredRect> _contents;
    float _categoryScrollRightX = 0;
};

/// Ends a scrolling tween whenever it is enabled.
class ScrollSnapTween final : public Engine::Component {
public:
    Engine::Tween tween;

private:
    void OnEnabled() override { tween.Kill(); }
};

} // namespace OrbPackage
