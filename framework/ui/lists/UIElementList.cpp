/*
 * Fills a list or grid with reused elements and keeps those outside a band in a separate
 * container. Fill takes existing children first, spawns what is lacking and despawns the surplus;
 * then Arrange places the elements, FitContents sizes the contents from the extent it returns, and
 * HideOffScreenUI sorts the children between the two parents. That sorting disturbs child order,
 * so transList alone holds the list order, and Mark looks elements up there. Scrolling needs only
 * further hiding passes, not another Fill.
 */
#include "framework/ui/lists/UIElementList.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"

namespace OrbPackage {

using Engine::AnchoredRect;
using Engine::SceneObject;
using Engine::Vec2;

void HideElement::Describe(Engine::TypeBuilder<HideElement>& type)
{
    type.Field("hideCanvas", &HideElement::hideCanvas);
    type.Field("minAnchor", &HideElement::minAnchor);
    type.Field("maxAnchor", &HideElement::maxAnchor);
}

void UIElementList::Describe(Engine::TypeBuilder<UIElementList>& type)
{
    type.Field("spawnPool", &UIElementList::spawnPool);
    type.Field("contentsRect", &UIElementList::contentsRect);
    type.Field("elementRect", &UIElementList::elementRect);
    type.Field("hideElement", &UIElementList::hideElement);
    type.Field("axis", &UIElementList::axis);
    type.Field("elementNumInLine", &UIElementList::elementNumInLine);
    type.Field("rectToCenterCount", &UIElementList::rectToCenterCount);
    type.Field("spacing", &UIElementList::spacing);
    type.Field("margin", &UIElementList::margin);
    type.Field("noExistMark", &UIElementList::noExistMark);
    type.Field("selectMark", &UIElementList::selectMark);
}

int UIElementList::ChildCount() const
{
    const SceneObject* hidden = hideElement.hideCanvas;
    return Shown().ChildCount() + (hidden ? hidden->ChildCount() : 0);
}

SceneObject* UIElementList::GetChild(int num) const
{
    if (num < 0 || num >= ChildCount())
        return nullptr;
    const int shown = Shown().ChildCount();
    // Hidden children are numbered on from the shown ones: with 3 shown, number 4 is hidden child
    // 1.
    return num < shown ? Shown().Child(num) : hideElement.hideCanvas->Child(num - shown);
}

void UIElementList::Fill(int count, const Spawner& spawn, const ObjectVisitor& add,
                         const ObjectVisitor& remove)
{
    _isLaidOut = true;
    if (elementNumInLine == 0)
        return;
    // Must come before the children are counted: without a hiding container the frame is a child
    // of the shown parent and would be taken for an element.
    PutMarkAway();
    if (noExistMark)
        noExistMark->SetActive(count == 0);

    const int existing = ChildCount();
    // New elements start in the hiding container if there is one; the pass at the end of Fill
    // brings out those in view.
    SceneObject* nursery = hideElement.hideCanvas ? hideElement.hideCanvas.Get() : &Shown();
    transList.clear();
    for (int i = 0; i < count; ++i) {
        SceneObject* element = i < existing ? GetChild(i) : spawn(nursery);
        add(i, element);
        transList.push_back(AnchoredRect::Of(*element));
    }
    // Backwards, so that taking an element away does not shift the numbers of those still to go.
    for (int i = existing - 1; i >= count; --i) {
        if (count > 0)
            remove(i, GetChild(i));
        spawnPool.Despawn(GetChild(i));
    }

    // An empty list leaves the contents at their former size and pivot.
    if (count > 0) {
        FitContents(Arrange());
        HideOffScreenUI();
    }
}

// Walks along a line, then starts the next one. With axis Y, 2 in a line, elements of 100 x 50,
// spacing 10 and no margin, three elements land at (5, -5), (115, -5) and (5, -65), and the extent
// is (220, -120). Y falls as the list goes down, hence the min for y.
Vec2 UIElementList::Arrange() const
{
    const bool isUpright = axis == ListAxis::Y;
    Vec2 position = FirstPosition();
    Vec2 extent;
    float thickness = 0;
    int countInLine = 0;
    for (AnchoredRect* element : transList) {
        const Vec2 size = element->Size();
        element->SetAnchoredPosition(position);
        extent.x = std::max(extent.x, position.x + size.x + spacing.x / 2);
        extent.y = std::min(extent.y, position.y - size.y - spacing.y / 2);
        // The largest element sets the depth of its line, so mixed sizes do not run into the next
        // one.
        thickness = std::max(thickness, isUpright ? size.y : size.x);

        if (++countInLine < elementNumInLine) {
            position += isUpright ? Vec2(size.x + spacing.x, 0) : Vec2(0, -size.y - spacing.y);
        } else {
            position = NextLine(position, std::exchange(thickness, 0));
            countInLine = 0;
        }
    }
    return extent;
}

Vec2 UIElementList::FirstPosition() const
{
    const Vec2 inGrid(spacing.x / 2 + margin, margin - spacing.y / 2);
    if (elementNumInLine > 1)
        return inGrid;
    // A single row or column starts at 0 across the list; only the growing axis gets spacing and
    // margin.
    return axis == ListAxis::Y ? Vec2(0, inGrid.y) : Vec2(inGrid.x, 0);
}

Vec2 UIElementList::NextLine(Vec2 position, float thickness) const
{
    const Vec2 inset = elementNumInLine > 1 ? spacing / 2.0f : Vec2(0);
    return axis == ListAxis::Y ? Vec2(inset.x, position.y - thickness - spacing.y)
                               : Vec2(position.x + thickness + spacing.x, -inset.y);
}

void UIElementList::FitContents(Vec2 extent) const
{
    const int along = axis == ListAxis::X ? 0 : 1;
    extent[along] += margin;
    // The extent's y is negative, a size is not: -120 with a margin of -20 becomes a height of
    // 140.
    contentsRect->SetSizeDelta(glm::abs(extent));

    // A part-filled last line is not counted: 5 elements at 2 in a line make 2 full lines. Fill
    // has already turned away a line length of 0.
    const auto fullLines = std::ssize(transList) / elementNumInLine;
    const bool isCentred = rectToCenterCount > 0 && fullLines <= rectToCenterCount;
    const float start = axis == ListAxis::X ? 0 : 1;
    Vec2 pivot = contentsRect->Pivot();
    pivot[along] = isCentred ? 0.5f : start;
    contentsRect->SetPivot(pivot);
}

SceneObject* UIElementList::Mark(int index)
{
    if (!selectMark || !_isLaidOut)
        return nullptr;
    const AnchoredRect* element = IntExtension::PickOneOrDefault(index, transList);
    if (!element) {
        PutMarkAway();
        return nullptr;
    }
    // With a hiding container the frame stays out of the shown parent, since HideOffScreenUI
    // treats every child there as an element and could move it away.
    if (!hideElement.hideCanvas)
        selectMark->Owner().SetParent(&Shown());
    selectMark->SetAnchoredPosition(element->AnchoredPosition());
    selectMark->Owner().SetActive(true);
    return &element->Owner();
}

void UIElementList::PutMarkAway() const
{
    if (!selectMark)
        return;
    selectMark->Owner().SetParent(Shown().Parent());
    selectMark->Owner().SetActive(false);
}

void UIElementList::HideOffScreenUI()
{
    if (!hideElement.hideCanvas)
        return;
    // Taken before the moves, because IsVisible scales element sizes by it to compare them with
    // world positions.
    _uiScale = contentsRect->Owner().WorldScale().x;
    const auto move = [this](SceneObject& from, SceneObject& to, bool ifVisible) {
        // Backwards, because SetParent removes the child from the list being walked.
        for (int i = from.ChildCount() - 1; i >= 0; --i)
            if (SceneObject* child = from.Child(i);
                IsVisible(AnchoredRect::Of(*child)) == ifVisible)
                child->SetParent(&to);
    };
    move(Shown(), *hideElement.hideCanvas, false);
    move(*hideElement.hideCanvas, Shown(), true);
}

// Any overlap with the band counts, touching its edge does not. With axis Y and a band from 0 to
// 250, an element whose top is at 300 and whose height is 100 reaches down to 200 and is visible.
// The object's position is taken as its top left corner.
bool UIElementList::IsVisible(const AnchoredRect* r) const
{
    const Vec2 corner = r->Owner().Position();
    const Vec2 size = r->Size() * _uiScale;
    const Vec2 min = hideElement.minAnchor->Position();
    const Vec2 max = hideElement.maxAnchor->Position();
    return axis == ListAxis::Y ? corner.y - size.y < max.y && corner.y > min.y
                               : corner.x < max.x && min.x < corner.x + size.x;
}

void UISpawnPool::Describe(Engine::TypeBuilder<UISpawnPool>& type)
{
    type.Shorthand("poolAnchor");
    type.Field("poolAnchor", &UISpawnPool::poolAnchor);
}

// Activation comes last, so an element that was inactive wakes under its new parent and in
// position.
void UISpawnPool::Place(Engine::SceneObject& element, Engine::SceneObject* parent, Engine::Vec2 pos)
{
    TransformExtension::SetParentAndAnchoredPos(Engine::AnchoredRect::Of(element), parent, pos);
    element.SetActive(true);
}

} // namespace OrbPackage
