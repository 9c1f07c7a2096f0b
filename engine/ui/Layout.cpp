/*
 * Places children in slots and works out the size the layout wants. Invalidate drops the
 * remembered bounds and tells the rectangle; ArrangeWithin then hands each item its slot, and does
 * nothing while the bounds stay the same. The wanted height comes from the same Slots methods, run
 * on an area of height zero, so they must cope with that and leave the items unchanged.
 */
#include "engine/ui/Layout.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Layout::Describe(TypeBuilder<Layout>& type)
{
    type.Field("padding", &Layout::_padding);
    type.Field("align", &Layout::_align);
}

void Layout::Invalidate()
{
    // Without this, ArrangeWithin would return early for equal bounds and keep the old slots.
    _arrangedWithin.reset();
    if (AnchoredRect* own = AnchoredRect::Of(Owner()))
        own->OnContentChanged();
}

Layout::Items Layout::FindItems() const
{
    Items items;
    // A disabled layout finds no items, so arranging it only releases the children.
    for (int i = 0; i < Owner().ChildCount() && IsEnabled(); ++i) {
        const SceneObject& child = *Owner().Child(i);
        AnchoredRect* rect = AnchoredRect::Of(child);
        if (!rect || rect->_loose || !child.IsActiveSelf() || child.IsDestroyed())
            continue;
        if (!glm::all(glm::notEqual(rect->AnchorMin(), rect->AnchorMax())))
            items.push_back(rect);
    }
    return items;
}

void Layout::ArrangeWithin(const Rect& bounds)
{
    if (_arrangedWithin == bounds)
        return;
    _arrangedWithin = bounds;
    // Children that are no longer items, having turned loose or inactive, must lose their old slot
    // too.
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (AnchoredRect* rect = AnchoredRect::Of(*Owner().Child(i)))
            rect->_slotGiver = nullptr;
    }
    const Items items = FindItems();
    const std::vector<Rect> slots = Slots(items, Inset(bounds, _padding));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->_slotGiver = this;
        items[i]->_slot = slots[i];
    }
}

float Layout::PreferredWidth() const
{
    return _padding[0] + ItemsWidth(FindItems()) + _padding[2];
}

float Layout::PreferredHeight(float width) const
{
    // Alignment decides where slots fall around zero, so both ends are tracked: a centred column
    // of two 30s with spacing 10 runs from -35 to 35, giving 70.
    float bottom = 0;
    float top = 0;
    for (const Rect& slot :
         Slots(FindItems(), Inset({{}, {width, 0}}, {_padding[0], 0, _padding[2], 0}))) {
        bottom = std::min(bottom, slot.min.y);
        top = std::max(top, slot.Max().y);
    }
    return _padding[1] + top - bottom + _padding[3];
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type)
{
    type.Base<Layout>();
    type.Field("spacing", &LineLayout::_spacing);
    type.Field("fill", &LineLayout::_fill);
}

float LineLayout::Grow(const Items& items, std::vector<float>& lengths, float room) const
{
    // Each item below takes one spacing, which is one too many, hence the extra here. Room 100,
    // spacing 10 and two lengths of 20 leave 50; growths 1 and 3 share it as 12.5 and 37.5.
    float free = room + _spacing;
    float growth = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        free -= lengths[i] + _spacing;
        growth += GrowthOf(*items[i]);
    }
    if (free <= 0 || growth <= 0)
        return free;
    for (std::size_t i = 0; i < items.size(); ++i)
        lengths[i] += free * GrowthOf(*items[i]) / growth;
    return 0;
}

float Row::ItemsWidth(const Items& items) const
{
    float width = items.empty() ? 0 : -_spacing;
    for (const AnchoredRect* item : items)
        width += WidthOf(*item) + _spacing;
    return width;
}

std::vector<Rect> Row::Slots(const Items& items, const Rect& area) const
{
    std::vector<float> widths;
    for (const AnchoredRect* item : items)
        widths.push_back(WidthOf(*item));
    float left = area.min.x + Grow(items, widths, area.size.x) * Alignment().x;

    std::vector<Rect> slots;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Needs the widths after Grow. An area of height zero ignores the fill, or the measured
        // height would be zero.
        const float height =
            _fill && area.size.y > 0 ? area.size.y : HeightOf(*items[i], widths[i]);
        slots.push_back(
            {{left, area.min.y + (area.size.y - height) * Alignment().y}, {widths[i], height}});
        left += widths[i] + _spacing;
    }
    return slots;
}

float Column::ItemsWidth(const Items& items) const
{
    float width = 0;
    for (const AnchoredRect* item : items)
        width = std::max(width, WidthOf(*item));
    return width;
}

std::vector<Rect> Column::Slots(const Items& items, const Rect& area) const
{
    std::vector<float> widths;
    std::vector<float> heights;
    for (const AnchoredRect* item : items) {
        widths.push_back(_fill ? area.size.x : WidthOf(*item));
        heights.push_back(HeightOf(*item, widths.back()));
    }
    // Y points up, so an alignment of 1 leaves no free room above the first item.
    float top = area.Max().y - Grow(items, heights, area.size.y) * (1 - Alignment().y);

    std::vector<Rect> slots;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float left = area.min.x + (area.size.x - widths[i]) * Alignment().x;
        slots.push_back({{left, top - heights[i]}, {widths[i], heights[i]}});
        top -= heights[i] + _spacing;
    }
    return slots;
}

void Grid::Describe(TypeBuilder<Grid>& type)
{
    type.Base<Layout>();
    type.Field("cell", &Grid::_cell);
    type.Field("spacing", &Grid::_spacing);
    type.Field("columns", &Grid::_columns);
}

float Grid::ItemsWidth(const Items& items) const
{
    const int columns = _columns > 0 ? _columns : static_cast<int>(items.size());
    // Three columns of 100 with spacing 10 give 320. The lower limit is for an empty grid, which
    // would otherwise give minus one spacing.
    return std::max(static_cast<float>(columns) * (_cell.x + _spacing.x) - _spacing.x, 0.0f);
}

std::vector<Rect> Grid::Slots(const Items& items, const Rect& area) const
{
    const Vec2 step = _cell + _spacing;
    const int count = static_cast<int>(items.size());
    // A width of 330 with cells of 100 and spacing 10 gives 340 / 110, so 3. At least one column
    // keeps the divisions below valid for an empty grid.
    const int columns =
        _columns > 0
            ? _columns
            : std::max(1, std::min(count, FloorToInt((area.size.x + _spacing.x) / step.x)));
    const Vec2 extent = Vec2(columns, (count + columns - 1) / columns) * step - _spacing;
    // Lifted to the top row, from which later rows step down: with 3 columns, index 4 lands in
    // column 1, row 1.
    const Vec2 first = area.min + (area.size - extent) * Alignment() + Vec2(0, extent.y - _cell.y);

    std::vector<Rect> slots;
    slots.reserve(count);
    for (int i = 0; i < count; ++i)
        slots.push_back({first + Vec2(i % columns, -(i / columns)) * step, _cell});
    return slots;
}

} // namespace Engine
