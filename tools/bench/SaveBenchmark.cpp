/*
 * Builds the save record of a player far into the game, then times writing it to internal storage
 * without the flush to disk. The record and its envelope are made once, before timing starts, and
 * the same envelope is written in each run. The file system without a flush must be in place
 * before the first write, and is taken out again before the result is reported.
 */
#include "app/Game.h"
#include "engine/base/Assert.h"
#include "engine/services/Storage.h"
#include "framework/services/save/FileManager.h"
#include "game/model/player/UserData.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include <utility>

namespace DevTool {
namespace {

namespace Climbing = OrbPackage::Climbing;
using OrbPackage::FileManager;

constexpr int AreaCount = 25;
constexpr int StagesPerArea = 10;
constexpr int SongCount = 100;
/// Of flags, of missions and of unlocked items.
constexpr int EntryCount = 80;
// An odd count, so one of the samples is the exact middle.
constexpr int SaveCount = 101;

class UnflushedFiles final : public Engine::FileSystem {
    void Flush(const Path&) override {}
};

std::shared_ptr<Climbing::UserData> MakeLateRecord()
{
    auto record = std::make_shared<Climbing::UserData>();
    Climbing::StageRecord cleared(true);
    cleared._contents = 1;
    // Keys run from "area00" to "area24", which makes 250 cleared stages.
    for (int i = 0; i < AreaCount; ++i)
        record->_areaRecord[fmt::format("area{:02}", i)]._records.assign(StagesPerArea, cleared);
    for (int i = 0; i < EntryCount; ++i) {
        const std::string id = fmt::format("entry{:02}", i);
        record->_flagEntity.push_back({id, 1});
        record->_mission[id] = {1, true};
        record->_unlockedItem.push_back(id);
    }
    for (int i = 0; i < SongCount; ++i) {
        auto& song = record->_myMusic.emplace_back(std::make_shared<Climbing::MyMusicEntity>());
        song->_title = fmt::format("A song from the device, number {}", i);
        song->_filePath = "Music/Some artist/Some album/" + song->_title + ".mp3";
    }
    return record;
}

} // namespace

void BenchSave(Engine::ApplicationOptions options)
{
    const App::Game game(std::move(options));
    UnflushedFiles files;
    // Storage is handed the address of a local, so the call with nullptr must come before this
    // function returns.
    Engine::Storage::ReplaceFiles(&files);

    const auto envelope = std::make_shared<OrbPackage::FileData>(MakeLateRecord());
    const double time = MedianMilliseconds(SaveCount, [&] {
        const bool isSaved =
            FileManager::WriteFileDataToInternalPath("bench", envelope, true, false);
        ENGINE_ASSERT(isSaved);
    });
    Engine::Storage::ReplaceFiles(nullptr);
    Report("Writing and verifying a late-game save", time, "ms", 5);
}

} // namespace DevTool
