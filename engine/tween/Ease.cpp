/*
 * Maps a share of time to a share of progress through a table that holds just the In shape of each
 * curve. Eased answers Linear and the two ends itself, then splits the enum value into a row of
 * the table and a form, and derives Out and InOut by mirroring and halving the In shape.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

/// Gives an overshoot of ten per cent.
constexpr float BackPull = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float InBounce(float t)
{
    struct Arc {
        float end, middle, height;
    };
    static constexpr std::array<Arc, 4> Arcs{
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}};

    const float x = (1 - t) * Arcs.back().end;
    for (const Arc& arc : Arcs) {
        if (x < arc.end)
            return arc.height - (x - arc.middle) * (x - arc.middle);
    }
    return 0;
}

float InExpo(float t)
{
    return std::exp2(10 * (t - 1));
}

/// The In form of each trio, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> InCurves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    InExpo,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BackPull + 1) * t - BackPull); },
    [](float t) { return InExpo(t) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    InBounce,
};

enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

} // namespace

float Eased(Ease ease, float t)
{
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    // OutQuad has the value 5, so index 4 gives row 4 / 3 = 1, the squared curve, and form 4 % 3 =
    // 1, Out. The order of the enum and of the table must therefore change together.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / FormCount];
    const auto form = static_cast<Form>(index % FormCount);
    if (form == Form::In)
        return in(t);
    if (form == Form::Out)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Engine
