/*
 * Keeps a sideways view on whole pages and shows which ways it can still scroll. Each frame
 * ScrollSnap works out the nearest page from the contents' x, pulls the contents there once the
 * view is free and slow, and raises OnPageChange when the number differs. ScrollIndicator works
 * apart from it: Init sets the right-hand limit, which UpdateScrollSideArrow then compares with x,
 * so Init has to run again when the contents change width.
 */
#include "framework/ui/lists/ScrollSnap.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

/// An arrow shows while more than this is hidden on its side.
constexpr float ArrowSlack = 100;

void ShowIfPositive(Engine::SceneObject& arrow, float excess)
{
    // At exactly 0 the arrow keeps its present state.
    if (excess != 0)
        arrow.SetActive(excess > 0);
}

} // namespace

void ScrollSnap::Describe(Engine::TypeBuilder<ScrollSnap>& type)
{
    type.Shorthand("snapInterval");
    type.Field("scrollRect", &ScrollSnap::_scrollRect);
    type.Field("contents", &ScrollSnap::_contents);
    type.Field("snapInterval", &ScrollSnap::_snapInterval);
    type.Field("snapIntervalOffset", &ScrollSnap::_snapIntervalOffset);
    type.Field("snapEnableSpeed", &ScrollSnap::_snapEnableSpeed);
    type.Field("snapSpeed", &ScrollSnap::_snapSpeed);
    type.State("currentPageNum", &ScrollSnap::_currentPageNum);
    type.Method("MoveToPage", &ScrollSnap::MoveToPage);
}

void ScrollSnap::FindParts()
{
    if (!_scrollRect)
        _scrollRect = Owner().Get<Engine::ScrollView>();
    if (!_contents && _scrollRect)
        _contents = _scrollRect->Content();
}

float ScrollSnap::PositionOf(int page) const
{
    // Later pages put the contents further left: with the defaults, page 2 is at -1440.
    return _snapIntervalOffset - _snapInterval * static_cast<float>(page);
}

void ScrollSnap::MoveToPage(int pageNum)
{
    FindParts();
    if (!_contents)
        return;
    RectTransformExtension::AnchoredPositionX(_contents, PositionOf(pageNum));
    // Leftover speed would otherwise carry the contents on from the page just set.
    _scrollRect->SetVelocity({});
}

void ScrollSnap::OnFrame()
{
    if (!_contents)
        return;
    const float x = _contents->AnchoredPosition().x;
    // Inverts PositionOf: with the defaults, x = -800 gives -1.11, which rounds to -1, hence page
    // 1. The result is not held to the pages that exist.
    const int page = -Engine::RoundToInt((x - _snapIntervalOffset) / _snapInterval);

    const Engine::Vec2 velocity = _scrollRect->Velocity();
    if (!_scrollRect->IsDragging() && glm::dot(velocity, velocity) < _snapEnableSpeed) {
        // At 1/60 s and a speed of 30 the share is 0.5: half of the remaining way in one frame.
        const float share = Engine::Clock::DeltaTime() * _snapSpeed;
        RectTransformExtension::AnchoredPositionX(_contents,
                                                  Engine::Lerp(x, PositionOf(page), share));
    }
    // The new page is stored before the event, so a handler that asks CurrentPageNum gets it.
    if (std::exchange(_currentPageNum, page) != page)
        OnPageChange.Raise(page);
}

void ScrollIndicator::Describe(Engine::TypeBuilder<ScrollIndicator>& type)
{
    type.Field("leftArrowObj", &ScrollIndicator::_leftArrowObj);
    type.Field("rightArrowObj", &ScrollIndicator::_rightArrowObj);
    type.Field("contents", &ScrollIndicator::_contents);
    type.Method("Init", &ScrollIndicator::Init);
    type.Method("UpdateScrollSideArrow", &ScrollIndicator::UpdateScrollSideArrow);
}

void ScrollIndicator::Init()
{
    // A canvas 1080 wide and contents 2000 wide give -820, so the right arrow shows while x is
    // above that.
    if (const MenuManager* manager = MenuManager::Instance())
        _categoryScrollRightX =
            manager->mainMenuPanel->_CanvasSize->x - _contents->Size().x + ArrowSlack;
}

void ScrollIndicator::UpdateScrollSideArrow()
{
    const float x = _contents->AnchoredPosition().x;
    ShowIfPositive(*_leftArrowObj, -ArrowSlack - x);
    ShowIfPositive(*_rightArrowObj, x - _categoryScrollRightX);
}

} // namespace OrbPackage
