#pragma once

#include "engine/base/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// A song on the player's device, and the results on it. The player record, the song list and the
/// current climb share one.
struct MyMusicEntity {
    using List = std::vector<std::shared_ptr<MyMusicEntity>>;

    static void Describe(Engine::TypeBuilder<MyMusicEntity>& type);

    static void Init(List* songs) { list = songs; }
    /// Adds a song that is not in the list yet.
    static void Assign(const std::shared_ptr<MyMusicEntity>& entity);
    static void Remove(const std::shared_ptr<MyMusicEntity>& entity);
    /// Null when there is none.
    static std::shared_ptr<MyMusicEntity> GetMusicEntity(int id);
    static void ClearCheckedMark();

    /// Takes the next free id.
    MyMusicEntity();

    /// The file's name stands in for a missing title.
    std::string GetTitle() const;

    /// The player record's songs; null while there is no record.
    static inline List* list = nullptr;

    int _id = 0;
    std::string _filePath;
    std::string _title;
    std::string _artist;
    /// Seconds.
    float _musicLength = 0;
    bool _isFavorite = false;
    int _bestScore = 0;
    /// The best grade; 0 until it is cleared.
    int _passGrade = 0;
    /// The AreaUnlockItem chosen as its background.
    std::string _recentBgId;
    /// Marked in the song list's selection mode.
    bool _isChecked = false;
};

} // namespace OrbPackage::Climbing
