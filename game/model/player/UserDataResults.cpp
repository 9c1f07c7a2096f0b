/*
 * Stores stage results and derives scores, grades and progress from them. Results are kept by area
 * id and then by stage index, and the queries walk the catalogue's lists and look up each entry,
 * so results of areas outside the catalogue stay stored but do not count in the totals. Nothing is
 * cached: each query computes its answer anew.
 */
#include "game/model/player/UserData.h"

#include "framework/core/util/NumberExtensions.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRhythm.h"

namespace OrbPackage::Climbing {

AreaRecord UserData::GetAreaRecord(const std::string& areaId) const
{
    const auto area = _areaRecord.find(areaId);
    return area == _areaRecord.end() ? AreaRecord{} : area->second;
}

StageRecord UserData::GetStageRecord(const std::string& areaId, int stageIndex) const
{
    const auto area = _areaRecord.find(areaId);
    if (area == _areaRecord.end())
        return {};
    return IntExtension::PickOneOrDefault(stageIndex, area->second._records);
}

void UserData::RegisterStageRecord(const std::string& areaId, int stageIndex,
                                   const StageRecord& stageRecord, bool overwrite)
{
    ENGINE_ASSERT(stageIndex >= 0);
    // The area's record is created from its id on first use; an existing one is kept.
    std::vector<StageRecord>& records =
        _areaRecord.try_emplace(areaId, areaId).first->second._records;
    // Growing fills skipped stages with default records. With two records, registering stage 4
    // makes five, and stages 2 and 3 then count as existing: a later call without `overwrite`
    // leaves them alone.
    if (stageIndex >= std::ssize(records))
        records.resize(stageIndex + 1);
    else if (!overwrite)
        return;
    records[stageIndex] = stageRecord;
}

// Counts records, not open stages: three records give 2, even when some of them are closed.
int UserData::GetAvailableStageMaxIndex(const std::string& areaId) const
{
    return static_cast<int>(GetAreaRecord(areaId)._records.size()) - 1;
}

int UserData::GetAvailableAreaMaxIndex(GameType type) const
{
    if (type != GameType::Speed && type != GameType::Match && type != GameType::Infinity)
        return -1;
    const std::vector<Area*> areas = Area::ListOfMode(type);
    // Searching from the end finds the last unlocked area even when earlier ones are locked: with
    // areas 0 and 2 unlocked the answer is 2.
    int index = static_cast<int>(areas.size()) - 1;
    while (index >= 0 && !IsAreaUnlocked(areas[index]->id))
        --index;
    return index;
}

std::int64_t UserData::GetTotalSpeedScore() const
{
    return SumTotalScores(GameType::Speed);
}

std::int64_t UserData::GetTotalMatchScore() const
{
    return SumTotalScores(GameType::Match);
}

std::int64_t UserData::SumTotalScores(GameType type) const
{
    std::int64_t total = 0;
    // Adds the total kept in each area record, which RegisterStageRecord does not update when it
    // stores a stage.
    for (const Area* area : Area::ListOfMode(type))
        total += GetAreaRecord(area->id)._totalScore;
    return total;
}

std::int64_t UserData::GetBestInfinityScore(int& stageNum) const
{
    int best = 0;
    stageNum = -1;
    for (int i = 0; i < std::ssize(Area::infinityList); ++i) {
        const int score = GetStageRecord(Area::infinityList[i]->id, 0)._bestScore;
        // Only a higher score replaces the best, so the earlier area wins a tie: scores of 0, 50
        // and 50 give 50 and index 1. If no score is above 0, the result is 0 and the index stays
        // -1.
        if (score > best) {
            best = score;
            stageNum = i;
        }
    }
    return best;
}

std::int64_t UserData::GetTotalRhythmScore() const
{
    std::int64_t total = 0;
    for (const AreaRhythm* song : Area::rhythmList)
        for (int stage = 0; stage <= song->_maxStageNum; ++stage)
            total += GetStageRecord(song->id, stage)._bestScore;
    return total;
}

bool UserData::IsStageAllPassedExceptChallenge(const std::string& areaId) const
{
    return HasGradeOnEveryStage(areaId, GradeC);
}

bool UserData::IsTripleA(const std::string& areaID) const
{
    return HasGradeOnEveryStage(areaID, GradeA);
}

bool UserData::IsTripleS(const std::string& areaID) const
{
    return HasGradeOnEveryStage(areaID, GradeS);
}

// One stage below the grade fails the whole area, and a stage without a record is judged by the
// default record. An unknown area fails, while a known one with no stages to check passes.
bool UserData::HasGradeOnEveryStage(const std::string& areaId, int grade) const
{
    const Area* area = Area::Find(areaId);
    if (!area)
        return false;
    for (int stage = 0; stage < area->_maxStageNum; ++stage)
        if (GetStageRecord(areaId, stage).Grade() < grade)
            return false;
    return true;
}

int UserData::GetTripleACount() const
{
    return static_cast<int>(std::ranges::count_if(
        Area::rhythmList, [this](const AreaRhythm* song) { return IsTripleA(song->id); }));
}

int UserData::GetTripleSCount() const
{
    return static_cast<int>(std::ranges::count_if(
        Area::rhythmList, [this](const AreaRhythm* song) { return IsTripleS(song->id); }));
}

} // namespace OrbPackage::Climbing
