#include "framework/ui/widgets/UILineImg.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "framework/core/util/TransformExtension.h"

namespace OrbPackage {

using Engine::Vec2;

void UILineImg::Describe(Engine::TypeBuilder<UILineImg>& type)
{
    type.Field("circleSpr", &UILineImg::circleSpr);
    type.Field("lineWidth", &UILineImg::lineWidth);
    type.Field("color", &UILineImg::color);
    type.Field("anchor", &UILineImg::anchor);
    type.Field("points", &UILineImg::points);
    type.Field("posMode", &UILineImg::posMode);
    type.Method("UpdateUI", &UILineImg::UpdateUI);
}

void UILineImg::UpdateUI()
{
    TransformExtension::Clear(&anchor->Owner());
    for (int i = 0; i + 1 < std::ssize(points); ++i)
        AddSegment(i);
}

void UILineImg::AddSegment(int index)
{
    const Vec2 from = GetPos(index);
    const Vec2 to = GetPos(index + 1);
    const float length = glm::distance(from, to);

    auto* segment = Engine::SceneObject::Create("line" + std::to_string(index), &anchor->Owner());
    auto* rect = segment->Add<Engine::AnchoredRect>();
    rect->SetSizeDelta({length + lineWidth, lineWidth});
    rect->SetPivot({length > 0 ? lineWidth / length * 0.5f : 0.5f, 0.5f});
    rect->SetAnchoredPosition(from);
    segment->SetLocalEuler({0, 0, GetAngle(from, to)});

    auto* image = segment->Add<Engine::Image>();
    image->SetSprite(circleSpr);
    image->SetTint(color);
}

Vec2 UILineImg::GetPos(int index) const
{
    return posMode ? points.at(index) * anchor->Size() : points.at(index);
}

float UILineImg::GetAngle(Vec2 from, Vec2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * Engine::RadToDeg;
}

} // namespace OrbPackage
