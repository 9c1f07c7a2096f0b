#pragma once

#include "engine/ui/AnchoredRect.h"

namespace Engine {

/// Gives each active child a slot in this object's rectangle, in sibling order. A child's anchors
/// are then ignored and its anchored position moves it away from its slot. Children that are
/// `loose`, stretched both ways or without a rectangle are left alone, so backgrounds stay put.
class Layout : public Component, public Measurable {
public:
    static void Describe(TypeBuilder<Layout>& type);

    /// For a rectangle whose wanted size has changed.
    void Invalidate();
    /// Brings the children's slots up to date for these bounds.
    void ArrangeWithin(const Rect& bounds);

    float PreferredWidth() const final;
    float PreferredHeight(float width) const final;
    void OnFieldsWritten() override { Invalidate(); }

protected:
    using Items = std::vector<AnchoredRect*>;

    /// Both without the padding.
    virtual float ItemsWidth(const Items& items) const = 0;
    /// One slot for each item. An area of height zero asks for the least height that will do.
    virtual std::vector<Rect> Slots(const Items& items, const Rect& area) const = 0;

    static float WidthOf(const AnchoredRect& item) { return item.WantedWidth(); }
    static float HeightOf(const AnchoredRect& item, float width)
    {
        return item.WantedHeight(width);
    }
    static float GrowthOf(const AnchoredRect& item) { return item._grow; }
    Vec2 Alignment() const { return FractionOf(_align); }

private:
    void OnEnabled() override { Invalidate(); }
    void OnDisabled() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    Items FindItems() const;

    Vec4 _padding;
    Align _align = Align::Center;
    std::optional<Rect> _arrangedWithin;
};

/// What Row and Column share.
class LineLayout : public Layout {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

protected:
    /// Adds the room that `lengths` leave free to the items that grow; gives what is still free.
    float Grow(const Items& items, std::vector<float>& lengths, float room) const;

    float _spacing = 0;
    bool _fill = false; ///< Every item is as thick as the line.
};

/// From left to right.
class Row final : public LineLayout {
    float ItemsWidth(const Items& items) const override;
    std::vector<Rect> Slots(const Items& items, const Rect& area) const override;
};

/// From top to bottom.
class Column final : public LineLayout {
    float ItemsWidth(const Items& items) const override;
    std::vector<Rect> Slots(const Items& items, const Rect& area) const override;
};

/// Cells of one size, row by row.
class Grid final : public Layout {
public:
    static void Describe(TypeBuilder<Grid>& type);

private:
    float ItemsWidth(const Items& items) const override;
    std::vector<Rect> Slots(const Items& items, const Rect& area) const override;

    Vec2 _cell{100};
    Vec2 _spacing;
    int _columns = 0; ///< Zero for as many as fit.
};

} // namespace Engine
