#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Object.h"
#include "engine/content/Enum.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace OrbPackage {

enum class CostType {
    Free = 0,
    NotAvailable = 1,
    Point = 10,     ///< Coins.
    Point2 = 11,    ///< Trophies.
    CashPoint = 20, ///< Gems.
    RewardAd = 200, ///< Paid by watching an advertisement.
    None = 1000,
};
ENGINE_ENUM(CostType, Free, NotAvailable, Point, Point2, CashPoint, RewardAd, None)

struct Cost;
/// A whole price or reward. It names each currency at most once.
using Costs = std::vector<Cost>;

/// An amount of one kind. Content writes `{_type: Point, _cost: 100}`.
struct Cost {
    static void Describe(Engine::TypeBuilder<Cost>& type);

    static const Cost Free, NotAvailable, None, RewardAd;

    /// In single precision, cut to a whole amount.
    Cost operator*(float factor) const;
    bool operator==(const Cost&) const = default;

    /// "1.2K" when formatted, else "1,234".
    std::string AmountText(bool isFormatted) const;
    /// The amount after the currency's name or, for rich text, after its icon.
    std::string ToString(bool isFormatted, bool isTextMesh) const;
    static std::string ToStringList(std::string_view splitString, bool isFormatted, bool isTextMesh,
                                    const Costs& costs);

    CostType _type = CostType::Free;
    std::int64_t _cost = 0;
};

inline constexpr Cost Cost::Free{CostType::Free};
inline constexpr Cost Cost::NotAvailable{CostType::NotAvailable};
inline constexpr Cost Cost::None{CostType::None};
inline constexpr Cost Cost::RewardAd{CostType::RewardAd};

/// A screen's field that shows a price as an icon beside a label. Trophies leave the label alone.
struct CostText {
    static void Describe(Engine::TypeBuilder<CostText>& type);

    void SetCost(const Cost& cost) const;

    Engine::Handle<Engine::Image> typeImage;
    Engine::Handle<Engine::Label> costText;
    bool formatted = false;
};

/// The same in one label, with the icon inline.
struct CostTextMesh {
    static void Describe(Engine::TypeBuilder<CostTextMesh>& type);

    void SetCost(const Cost& cost) const;

    Engine::Handle<Engine::Label> costText;
    bool formatted = false;
};

} // namespace OrbPackage
