#pragma once

#include "engine/content/ContentError.h"
#include "engine/render/Sprite.h"
#include "framework/core/data/Model.h"
#include "framework/core/meta/Cost.h"
#include "game/model/GameType.h"
#include "game/model/wall/HolderEvent.h"
#include "game/model/wall/SnippetState.h"

namespace OrbPackage {
class RenderSettingGrab;
}

namespace OrbPackage::Climbing {

class AreaInfinity;
class AreaMatch;
class AreaOnlineMatch;
class AreaRhythm;
class AreaSpeed;

/// A place to climb in one mode, with its stages, prices and rewards. Each mode has a kind of its
/// own. The catalogue is read-only: results are kept in the player record, by the area's id.
class Area : public ModelList<Area> {
public:
    template <class Kind>
    using ListOf = std::vector<Engine::Handle<Kind>>;

    /// Which variant of a hazard's object suits the area.
    struct HolderItemIndex {
        static void Describe(Engine::TypeBuilder<HolderItemIndex>& type);

        int GetIndex(HolderEventType type) const;

        int _rockfall = 0;
        int _crackWall = 0;
    };

    static void Describe(Engine::TypeBuilder<Area>& type);

    /// Past these, numbers in the catalogue mean nothing.
    static constexpr int MostStages = 100;
    static constexpr int MostSteps = 10'000;
    static constexpr float MostSeconds = 3600;
    static constexpr int WholePercent = 100;
    /// A bonus that content writes as a share: 0.1 is a tenth more.
    static constexpr float WholeShare = 1;

    /// Null when no area has this id, or it is of another kind.
    template <class Kind = Area>
    static Kind* Find(std::string_view areaId)
    {
        return dynamic_cast<Kind*>(ModelList::Find(areaId));
    }

    /// Null when this area is of another kind.
    template <class Kind>
    Kind* As()
    {
        return dynamic_cast<Kind*>(this);
    }

    /// A mode's list, whatever its kind. MyMusic has no areas.
    static std::vector<Area*> ListOfMode(GameType type);
    /// The songs of the category that the lobby shows.
    static const ListOf<AreaRhythm>& CurrentCategoryList();

    void Init() override;
    std::string FindContentProblem() const override;
    /// What every climb up a column wall must keep: heights in steps.
    static std::string FindHeightsProblem(int goal, int straightMin, int straightMax);

    // In order of id.
    static inline ListOf<AreaInfinity> infinityList;
    static inline ListOf<AreaSpeed> speedList;
    static inline ListOf<AreaMatch> matchList;
    static inline ListOf<AreaOnlineMatch> onlineMatchList;
    /// By category, and by `_order` within one.
    static inline ListOf<AreaRhythm> rhythmList;
    static inline std::vector<ListOf<AreaRhythm>> rhythmCatrgoryList;

    std::string _nameCode;
    std::string _descCode;
    /// The scenery that is loaded behind the climb.
    std::string sceneName;
    Engine::Handle<Engine::Sprite> _showcaseSpr;
    /// Paid all together.
    Costs _unlockCost;
    /// Another price to choose.
    Cost _unlockCost2;
    /// The number of regular stages.
    int _maxStageNum = 0;
    HolderItemIndex _holderItemIndex;

protected:
    /// The first problem of a list of column stages, which must hold `_maxStageNum` of them.
    template <class Stage>
    std::string FindStagesProblem(const std::vector<Stage>& stages) const
    {
        if (std::ssize(stages) < _maxStageNum)
            return fmt::format("_stage holds {} stages, fewer than _maxStageNum", stages.size());
        for (std::size_t i = 0; i < stages.size(); ++i)
            if (const std::string problem = stages[i].FindContentProblem(); !problem.empty())
                return fmt::format("stage {}: {}", i + 1, problem);
        return {};
    }

private:
    /// A mode without areas would leave the lobby nothing to offer; the usual cause is a file of
    /// the catalogue that is missing.
    static void RequireEveryMode();
};

/// A wall without a top. Its curves run over the player's step.
class AreaInfinity final : public Area {
public:
    static void Describe(Engine::TypeBuilder<AreaInfinity>& type);

    bool _isPreDesignedMode = false;
    Engine::Curve _straightMinHeight;
    Engine::Curve _straightMaxHeight;
    /// Percent.
    Engine::Curve _rockThrowRatio;
    /// Seconds for the period that starts at that step.
    Engine::Curve _goalTimePerPeriod;
    SnippetVar _snippetVar;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
};

} // namespace OrbPackage::Climbing
