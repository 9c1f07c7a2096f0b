/*
 * Builds a gmock matcher that accepts a vector when x, y and z each lie within the tolerance, and
 * that names the coordinate when one does not.
 */
#pragma once

#include "engine/base/Math.h"

#include <gmock/gmock.h>

namespace Testing {

/// `EXPECT_THAT(object->Position(), Near({1, 2, 0}))`
inline auto Near(Engine::Vec3 expected, float tolerance = 1e-3f)
{
    using ::testing::Field, ::testing::FloatNear;
    return ::testing::AllOf(Field("x", &Engine::Vec3::x, FloatNear(expected.x, tolerance)),
                            Field("y", &Engine::Vec3::y, FloatNear(expected.y, tolerance)),
                            Field("z", &Engine::Vec3::z, FloatNear(expected.z, tolerance)));
}

} // namespace Testing
