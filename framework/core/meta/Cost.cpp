/*
 * Scales costs, turns them into text and shows them in screen fields. Currencies read as a name or
 * an inline icon followed by the amount, while the kinds without an amount read as localised words
 * or an icon. The SetCost methods build on these texts, and ToString needs the framework settings
 * to be loaded beforehand.
 */
#include "framework/core/meta/Cost.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/data/Pref.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage {
namespace {

std::string InlineIcon(const PrefOrbPackage& settings, const std::string& name)
{
    return Engine::Format("<sprite=\"{0}\" name={1}>", settings.textMeshSpriteName, name);
}

} // namespace

void Cost::Describe(Engine::TypeBuilder<Cost>& type)
{
    type.Field("_type", &Cost::_type);
    type.Field("_cost", &Cost::_cost);
}

// The cut goes toward zero: 15 times 0.5 is 7.5 and gives 7. A float holds every whole number only
// up to 16,777,216, so a larger amount can change even with a factor of 1.
Cost Cost::operator*(float factor) const
{
    return {_type, static_cast<std::int64_t>(static_cast<float>(_cost) * factor)};
}

std::string Cost::AmountText(bool isFormatted) const
{
    return isFormatted ? LongExtension::ToFormatted(_cost) : Engine::ToText(_cost, "N0");
}

std::string Cost::ToString(bool isFormatted, bool isTextMesh) const
{
    const PrefOrbPackage* settings = PrefOrbPackage::Instance();
    // Stands before the switch, so even None, whose text is empty, expects loaded settings.
    ENGINE_ASSERT(settings);
    const auto withAmount = [&](std::string_view nameKey, const std::string& icon) {
        // The name brings its own space, whereas the icon stands directly against the amount.
        const std::string unit =
            isTextMesh ? InlineIcon(*settings, icon) : Localization::Get(nameKey) + " ";
        return unit + AmountText(isFormatted);
    };

    switch (_type) {
    case CostType::Point:
        return withAmount("costPoint", settings->pointTextMeshName);
    case CostType::Point2:
        return withAmount("costPoint2", settings->point2TextMeshName);
    case CostType::CashPoint:
        return withAmount("costCashPoint", settings->pointCashTextMeshName);
    // From here on _cost and isFormatted have no effect on the text.
    case CostType::RewardAd:
        return isTextMesh ? InlineIcon(*settings, settings->rewardAdTextMeshName)
                          : Localization::Get(settings->rewardAdName);
    case CostType::Free:
        return Localization::Get(settings->freeName);
    case CostType::NotAvailable:
        return Localization::Get(settings->notAvailableName);
    default:
        return {};
    }
}

std::string Cost::ToStringList(std::string_view splitString, bool isFormatted, bool isTextMesh,
                               const Costs& costs)
{
    std::vector<std::string> texts;
    // A None entry still adds its empty text to the pieces that are joined.
    for (const Cost& cost : costs)
        texts.push_back(cost.ToString(isFormatted, isTextMesh));
    return Engine::Text::Join(texts, splitString);
}

namespace {

void ShowIcon(Engine::Image& image, Engine::Sprite* icon)
{
    image.SetSprite(icon);
    // An image that keeps its aspect retains the size it was laid out with; others take the size
    // of the new sprite.
    if (icon && !image.KeepsAspect())
        image.SetNativeSize();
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
    // The image has been updated by now; for Point2 the label keeps its previous text.
    if (!costText || cost._type == CostType::Point2)
        return;
    // Beside an icon the currency's name would be redundant, so these two kinds show the bare
    // amount. The others go through ToString, and None thereby empties the label.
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
    // For rich text ToString gives an advertisement as an icon alone, so the words are added from
    // the plain form.
    if (cost._type == CostType::RewardAd)
        text += " " + cost.ToString(formatted, false);
    costText->SetText(std::move(text));
}

} // namespace OrbPackage
