/*
 * Computes interpolation, smoothing, angle, box and rotation results for glm types. The functions
 * keep no state between calls; SmoothDamp's velocity belongs to the caller, who passes the same
 * variable each time. Float and vector overloads share the templates at the top, and the rotation
 * builders rely on Normalized to turn a vector without a direction into exact zero, which they can
 * then test for.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float ShortestLength = 1e-5f;

int SaturateToInt(float whole)
{
    // This is 2 to the power 31, which a float holds exactly, unlike the largest int. Casting a
    // value outside the range, or not-a-number, would be undefined, so those cases return first.
    constexpr float Limit = 2147483648.0f;
    if (std::isnan(whole))
        return 0;
    if (whole >= Limit)
        return std::numeric_limits<int>::max();
    return whole <= -Limit ? std::numeric_limits<int>::min() : static_cast<int>(whole);
}

template <class T>
T NormalizedOrZero(T vector)
{
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : T(0);
}

// Evaluates the spring's exact solution over the step, so a long frame doesn't make it oscillate
// or blow up. The drift must be taken from the old velocity before that is overwritten. The lower
// limit on the time avoids a division by zero.
template <class T>
T Damp(T current, T target, T& velocity, float smoothSeconds, float deltaTime)
{
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // Switches to another axis when the direction is nearly vertical, since a cross product with
    // an almost parallel vector would vanish.
    return Normalized(
        glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

} // namespace

bool Rect::Contains(Vec2 point) const
{
    // The upper edges are excluded, so a point on the border of two adjoining rectangles belongs
    // to one of them only.
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

void Bounds::Enclose(Vec3 point)
{
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Enclose(const Bounds& other)
{
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Each box axis adds its absolute reach along x, y and z, so the result encloses the turned
    // box but may be larger: a cube with extents 1 turned 45 degrees about z reaches 1.41 in x and
    // y.
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

Color LerpUnclamped(const Color& from, const Color& to, float t)
{
    const Vec4 mixed = LerpUnclamped(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t)
{
    // A quaternion and its negative are the same rotation; taking the nearer one avoids the long
    // way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value)
{
    // Also works downwards: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep)
{
    // Returns the target itself within the last step, so repeated calls arrive exactly and don't
    // overshoot.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaTime)
{
    return Damp(current, target, velocity, smoothSeconds, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaTime)
{
    return Damp(current, target, velocity, smoothSeconds, deltaTime);
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a zero length gives not-a-number;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length)
{
    // With length 3, the value 4 wraps to 4 within 6 and is reflected to 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

int RoundToInt(float value)
{
    return SaturateToInt(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value)
{
    return SaturateToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 vector)
{
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return NormalizedOrZero(vector);
}

float AngleBetween(Vec3 from, Vec3 to)
{
    // Needs no unit vectors and stays accurate near 0 and 180 degrees, where an arccosine would
    // not. The result is never negative; SignedAngle adds the sign.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    const float angle = AngleBetween(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // The horizontal length of the forward column is the cosine of x. Near zero, the entries that
    // y and z are normally read from vanish, so z stays 0 and y takes the whole turn.
    const float level = std::hypot(basis[2].x, basis[2].z);
    Vec3 radians{std::atan2(-basis[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(basis[2].x, basis[2].z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::normalize(glm::angleAxis(degrees * DegToRad, Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so any sideways direction will do.
    if (right == Vec3(0))
        right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors the quaternion below would be almost zero and have no axis, so a half
    // turn about some perpendicular is used.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(from));
    // Adding 1 to the cosine halves the angle once normalized: for a right angle, w becomes 0.707,
    // the cosine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale)
{
    // Scaling the rotation's columns means that a point is scaled first, then rotated, then moved.
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace Engine
