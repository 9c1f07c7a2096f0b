#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Engine {

class Sprite;

/// What an account service would have been told about the game: its achievements and its boards.
/// Titles and descriptions are keys of the text tables.
class AccountCatalogue final : public Asset {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string id;
        std::string title;
        std::string description;
        Handle<Sprite> icon;
        /// How many complete an achievement.
        int steps = 1;
    };

    static void Describe(TypeBuilder<AccountCatalogue>& type);
    /// The file "Services/Account"; an empty catalogue when there is none.
    static const AccountCatalogue& Current();

    const Entry* FindAchievement(std::string_view id) const;
    const Entry* FindBoard(std::string_view id) const;

    std::string playerName;
    std::vector<Entry> achievements;
    std::vector<Entry> boards;
};

} // namespace Engine
