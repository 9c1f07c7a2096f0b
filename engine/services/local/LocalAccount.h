#pragma once

#include "engine/services/GameServices.h"

namespace Engine {

/// All that the account on this device holds, kept in one file of the storage folder.
struct LocalAccount {
    struct Save {
        SavedGame info;
        Bytes bytes;
    };

    static constexpr std::string_view FileName = "account.txt";

    /// A damaged file is set aside and gives an empty account. These two throw StorageError.
    static LocalAccount Read();
    void Write() const;

    std::map<std::string, int> achievementSteps;
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, Save> saves;
};

} // namespace Engine
