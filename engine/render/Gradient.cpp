/*
 * Finds the two neighbouring colours around a time and blends between them.
 */
#include "engine/render/Gradient.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Gradient::Describe(TypeBuilder<Gradient>& type)
{
    type.Field("colors", &Gradient::colors);
    type.Field("times", &Gradient::times);
    type.Shorthand("colors");
}

Color Gradient::Evaluate(float time) const
{
    const auto timeOf = [this](std::size_t key) {
        // Without matching times, three colours sit at 0, 0.5 and 1, so 0.75 falls halfway between
        // the last two. A single colour never gets here, so nothing is divided by zero.
        return times.size() == colors.size()
                   ? times[key]
                   : static_cast<float>(key) / static_cast<float>(colors.size() - 1);
    };
    for (std::size_t next = 1; next < colors.size(); ++next) {
        if (time < timeOf(next))
            return Lerp(colors[next - 1], colors[next],
                        InverseLerp(timeOf(next - 1), timeOf(next), time));
    }
    return colors.empty() ? Color{} : colors.back();
}

} // namespace Engine
