#pragma once

#include "engine/content/Content.h"
#include "framework/core/meta/Cost.h"
#include "game/model/wall/HolderProperty.h"

#include <algorithm>
#include <string>
#include <vector>

namespace DevTool {

/// Collects the rules that content breaks, each at the line of the asset that breaks it.
class RuleBook {
public:
    /// Gives `holds` back, so that a rule can guard the ones that build on it.
    bool Require(bool holds, const Engine::Object& asset, const std::string& rule)
    {
        return Require(holds, Engine::Content::LocationOf(asset), rule);
    }

    bool Require(bool holds, const Engine::ContentLocation& where, const std::string& rule)
    {
        if (!holds)
            problems.emplace_back(Engine::ContentError(where, rule).what());
        return holds;
    }

    /// The wallet compares each cost with the balance on its own.
    void RequirePrice(const OrbPackage::Costs& price, const Engine::Object& asset)
    {
        for (const OrbPackage::Cost& cost : price)
            Require(std::ranges::count(price, cost._type, &OrbPackage::Cost::_type) == 1, asset,
                    "a price must name each currency once");
    }

    std::vector<std::string> problems;
};

/// Where a problem is reported that is about something missing from the catalogues.
inline const Engine::ContentLocation CatalogueFolder{"Model"};

/// Checks what the game's code takes for granted about its areas, items, missions and balance
/// values. The catalogues must have been loaded. Each problem reads "FILE:LINE: what".
std::vector<std::string> FindCatalogueProblems();

void CheckAreas(RuleBook& rules);
void CheckScenes(RuleBook& rules);
/// Every text table that the game reads: rows of the header's width, each key once.
void CheckTextTables(RuleBook& rules);
/// For the authored steps of a stage, a chart or a snippet.
void CheckSteps(RuleBook& rules, const Engine::Object& owner,
                const std::vector<OrbPackage::Climbing::HolderProperty>& steps);

} // namespace DevTool
