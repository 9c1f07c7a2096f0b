/*
 * Loads the settings assets, chooses the framework's own set among them, applies its logging and
 * screen choices, and maps the device's locale to a language name. Loading runs Init on all sets
 * before OnInitEnd on any, because the set with the highest priority is known only after the last
 * Init. The chosen set stays in the class-wide _instance, from which the icon lookup reads.
 */
#include "framework/core/data/Pref.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/services/Preferences.h"
#include "framework/ui/dialogs/MenuModal.h"

namespace OrbPackage {
namespace {

/// By language, or by language and region where the script depends on the region.
const std::map<std::string_view, std::string_view> LanguageNames = {
    {"fr", "french"},           {"de", "german"},
    {"id", "indonesian"},       {"it", "italian"},
    {"ja", "japanese"},         {"ko", "korean"},
    {"pt", "portuguese"},       {"ru", "russian"},
    {"es", "spanish"},          {"th", "thai"},
    {"tr", "turkish"},          {"vi", "vietnamese"},
    {"zh_CN", "chSimple"},      {"zh_SG", "chSimple"},
    {"zh_TW", "chTraditional"}, {"zh_HK", "chTraditional"},
    {"zh_MO", "chTraditional"},
};

} // namespace

void PrefBase::OnLoad()
{
    const auto sets = Engine::Content::LoadFolder<PrefBase>("Pref");
    for (PrefBase* set : sets)
        set->Init();
    for (PrefBase* set : sets)
        set->OnInitEnd();
}

// Tries the whole locale first, then the part before the underscore. "zh_TW" matches at once, and
// "fr_CA" falls back to "fr" and gives "french". A bare "zh" has no entry, so it gives "english".
std::string PrefBase::GetDefaultLanguage()
{
    const std::string locale = Engine::SystemLanguage();
    auto found = LanguageNames.find(locale);
    if (found == LanguageNames.end())
        found = LanguageNames.find(Engine::Text::SplitOnce(locale, "_").first);
    return std::string(found == LanguageNames.end() ? "english" : found->second);
}

namespace {

// Width-to-height ratios closer than this count as one shape, and the asked size is then used as
// it stands. 1366x768 and 1280x720 differ by about 0.001, so they count as equal.
constexpr float SameAspectTolerance = 0.01f;

} // namespace

void PrefOrbPackage::Describe(Engine::TypeBuilder<PrefOrbPackage>& type)
{
    type.Field("priority", &PrefOrbPackage::priority);
    type.Field("startSceneName", &PrefOrbPackage::startSceneName);
    type.Field("startFsmName", &PrefOrbPackage::startFsmName);
    type.Field("allwaysLoadAssetBundle", &PrefOrbPackage::allwaysLoadAssetBundle);
    type.Field("notEnoughCreditModal", &PrefOrbPackage::notEnoughCreditModal);
    type.Field("preventDragClickRange", &PrefOrbPackage::preventDragClickRange);
    type.Field("screenSize", &PrefOrbPackage::screenSize);
    type.Field("resolutionSize", &PrefOrbPackage::resolutionSize);
    type.Field("forcedResolutionSize", &PrefOrbPackage::forcedResolutionSize);
    type.Field("atals", &PrefOrbPackage::atals);
    type.Field("pointSprName", &PrefOrbPackage::pointSprName);
    type.Field("point2SprName", &PrefOrbPackage::point2SprName);
    type.Field("pointCashSprName", &PrefOrbPackage::pointCashSprName);
    type.Field("rewardAdSprName", &PrefOrbPackage::rewardAdSprName);
    type.Field("textMeshSpriteName", &PrefOrbPackage::textMeshSpriteName);
    type.Field("pointTextMeshName", &PrefOrbPackage::pointTextMeshName);
    type.Field("point2TextMeshName", &PrefOrbPackage::point2TextMeshName);
    type.Field("pointCashTextMeshName", &PrefOrbPackage::pointCashTextMeshName);
    type.Field("rewardAdTextMeshName", &PrefOrbPackage::rewardAdTextMeshName);
    type.Field("freeName", &PrefOrbPackage::freeName).Names("text");
    type.Field("notAvailableName", &PrefOrbPackage::notAvailableName).Names("text");
    type.Field("rewardAdName", &PrefOrbPackage::rewardAdName).Names("text");
    type.Field("debugEnable", &PrefOrbPackage::debugEnable);
}

Engine::Sprite* PrefOrbPackage::GetSprite(CostType type)
{
    if (!_instance || !_instance->atals)
        return nullptr;
    switch (type) {
    case CostType::Point:
        return _instance->atals->Get(_instance->pointSprName);
    case CostType::CashPoint:
        return _instance->atals->Get(_instance->pointCashSprName);
    case CostType::RewardAd:
        return _instance->atals->Get(_instance->rewardAdSprName);
    default:
        return nullptr;
    }
}

// Replaces the base version, which would let the last asset win. The strict comparison keeps the
// earlier one on a tie: priorities 1, 3, 3 leave the second asset chosen.
void PrefOrbPackage::Init()
{
    if (!_instance || priority > _instance->priority)
        _instance = this;
}

void PrefOrbPackage::OnInitEnd()
{
    // Log and screen settings are global, so a set that was not chosen must not apply its own.
    if (_instance != this)
        return;
    Engine::Log::SetEnabled(debugEnable);
    if (forcedResolutionSize)
        LowerResolution();
}

/// Keeps the screen's shape, with neither side shorter than asked.
void PrefOrbPackage::LowerResolution() const
{
    const Engine::Vec2 screen = Engine::Screen::Size();
    // Unless the screen is larger on both sides, its resolution stays as it is.
    if (resolutionSize.x >= screen.x || resolutionSize.y >= screen.y)
        return;

    const float aspect = screen.x / screen.y;
    const float excess = aspect - resolutionSize.x / resolutionSize.y;
    // The side that the screen's shape makes longer is recomputed, rounding up so that no part of
    // a pixel is lost. For an asked 1280x720, a 2400x1100 screen has ratio 2.182 against 1.778, so
    // the width becomes 1571. A 1500x1100 screen has ratio 1.364, so the height becomes 939
    // instead.
    glm::ivec2 size = resolutionSize;
    if (excess >= SameAspectTolerance)
        size.x = Engine::CeilToInt(aspect * resolutionSize.y);
    else if (excess <= -SameAspectTolerance)
        size.y = Engine::CeilToInt(resolutionSize.x / aspect);
    Engine::Screen::SetResolution(size.x, size.y);
}

} // namespace OrbPackage
