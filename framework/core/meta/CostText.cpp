/*
 * Shows a price in a screen field, either as an image beside a label or as one rich-text label.
 * The sprite comes from the framework settings and the text from Cost. Unset handles are skipped,
 * so a field may have only some of its parts.
 */
#include "framework/core/meta/CostText.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/data/PrefOrbPackage.h"

namespace OrbPackage {
namespace {

void ShowIcon(Engine::Image& image, Engine::Sprite* icon)
{
    image.SetSprite(icon);
    if (icon && !image.KeepsAspect())
        image.SetNativeSize();
    // Hides the whole object when there is no icon, and shows it again once a later cost has one.
    image.Owner().SetActive(icon != nullptr);
}

} // namespace

void CostText::Describe(Engine::TypeBuilder<CostText>& type)
{
    type.Field("typeImage", &CostText::typeImage);
    type.Field("costText", &CostText::costText);
    type.Field("formatted", &CostText::formatted);
}

void CostText::SetCost(const Cost& cost) const
{
    if (typeImage)
        ShowIcon(*typeImage, PrefOrbPackage::GetSprite(cost._type));
    if (!costText || cost._type == CostType::Point2)
        return;
    // An unformatted Point cost of 1234 gives "1,234", without the currency's name.
    const bool isAmount = cost._type == CostType::Point || cost._type == CostType::CashPoint;
    costText->SetText(isAmount ? cost.AmountText(formatted) : cost.ToString(formatted, false));
}

void CostTextMesh::Describe(Engine::TypeBuilder<CostTextMesh>& type)
{
    type.Field("costText", &CostTextMesh::costText);
    type.Field("formatted", &CostTextMesh::formatted);
}

void CostTextMesh::SetCost(const Cost& cost) const
{
    if (!costText || cost._type == CostType::Point2)
        return;
    std::string text = cost.ToString(formatted, true);
    // Adds the localised words after the icon.
    if (cost._type == CostType::RewardAd)
        text += " " + cost.ToString(formatted, false);
    costText->SetText(std::move(text));
}

} // namespace OrbPackage
