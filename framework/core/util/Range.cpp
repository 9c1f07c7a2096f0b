/*
 * Draws random values from an interval and measures along the line between two objects; both
 * PickInt and PickVector3 build on PickFloat.
 */
#include "framework/core/util/Range.h"

#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void Range::Describe(Engine::TypeBuilder<Range>& type)
{
    type.Field("min", &Range::min);
    type.Field("max", &Range::max);
}

float Range::PickFloat() const
{
    return Engine::Random::Shared().Range(min, max);
}

// Floors rather than truncates, so a draw of -0.5 gives -1.
int Range::PickInt() const
{
    return Engine::FloorToInt(PickFloat());
}

// Draws each component separately, so the three normally differ.
Engine::Vec3 Range::PickVector3() const
{
    return {PickFloat(), PickFloat(), PickFloat()};
}

void RangeAnchor::Describe(Engine::TypeBuilder<RangeAnchor>& type)
{
    type.Field("_startAnchor", &RangeAnchor::_startAnchor);
    type.Field("_endAnchor", &RangeAnchor::_endAnchor);
}

// Both anchors must be set, since neither is checked.
float RangeAnchor::Distance() const
{
    return glm::distance(_startAnchor->Position(), _endAnchor->Position());
}

Engine::Vec3 RangeAnchor::GetPoint(float ratio) const
{
    return Engine::Lerp(_startAnchor->Position(), _endAnchor->Position(), ratio);
}

} // namespace OrbPackage
