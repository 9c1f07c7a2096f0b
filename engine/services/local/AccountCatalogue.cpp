/*
 * Describes the account's catalogue to the content system and looks up its entries by id. Current
 * gives the authored catalogue or an empty one, so callers need no check for a missing file; they
 * do need one for an unknown id, which gives null.
 */
#include "engine/services/local/AccountCatalogue.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

using Entry = AccountCatalogue::Entry;

// Searches in order, so the first of two equal ids wins. The pointer goes into the vector and
// holds only while that is unchanged.
const Entry* FindIn(const std::vector<Entry>& entries, std::string_view id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field("id", &Entry::id);
    type.Field("title", &Entry::title).Names("text");
    type.Field("description", &Entry::description).Names("text");
    type.Field("icon", &Entry::icon);
    type.Field("steps", &Entry::steps);
    type.Key("id");
}

void AccountCatalogue::Describe(TypeBuilder<AccountCatalogue>& type)
{
    type.Field("playerName", &AccountCatalogue::playerName);
    type.Field("achievements", &AccountCatalogue::achievements);
    type.Field("boards", &AccountCatalogue::boards);
}

const AccountCatalogue& AccountCatalogue::Current()
{
    // Static, so that the returned reference outlives the call.
    static const AccountCatalogue empty;
    const auto* authored = Content::Find<AccountCatalogue>("Services/Account");
    return authored ? *authored : empty;
}

const Entry* AccountCatalogue::FindAchievement(std::string_view id) const
{
    return FindIn(achievements, id);
}

const Entry* AccountCatalogue::FindBoard(std::string_view id) const
{
    return FindIn(boards, id);
}

} // namespace Engine
