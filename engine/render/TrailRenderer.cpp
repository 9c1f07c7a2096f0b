/*
 * Enabled trails stand in one shared list, which AdvanceAll walks to age, drop and add marks, and
 * Knots later joins these into a ribbon from the object backwards.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {

namespace {

std::vector<TrailRenderer*> running;

} // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type)
{
    type.Base<RibbonRenderer>();
    type.Field("seconds", &TrailRenderer::_seconds);
    type.Field("spacing", &TrailRenderer::_spacing);
    type.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::AdvanceAll()
{
    for (TrailRenderer* trail : running)
        trail->Advance(Clock::DeltaTime());
}

void TrailRenderer::OnEnabled()
{
    Renderer::OnEnabled();
    running.push_back(this);
}

void TrailRenderer::OnDisabled()
{
    Renderer::OnDisabled();
    std::erase(running, this);
    Clear();
}

void TrailRenderer::Advance(float deltaTime)
{
    for (Mark& mark : _marks)
        mark.age += deltaTime;
    // Marks age alike and the oldest is at the back, so the loop can stop at the first young one.
    while (!_marks.empty() && _marks.back().age >= _seconds)
        _marks.pop_back();

    const Vec3 head = Owner().Position();
    if (_seconds > 0 &&
        (_marks.empty() || glm::distance(_marks.front().position, head) >= _spacing))
        _marks.push_front({head});
}

std::vector<RibbonRenderer::Knot> TrailRenderer::Knots() const
{
    std::vector<Knot> knots{{Owner().Position()}};
    for (const Mark& mark : _marks) {
        // With 0.4 seconds, a mark aged 0.1 becomes a knot at 0.25. One at the last knot's place
        // is left out, so neighbouring knots differ.
        if (mark.position != knots.back().position)
            knots.push_back({mark.position, InverseLerp(0, _seconds, mark.age)});
    }
    return knots;
}

} // namespace Engine
