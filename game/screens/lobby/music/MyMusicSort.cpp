/*
 * Returns a sorted copy of the song library and leaves the given list alone. The stored sort
 * number is checked by `KnownSortType`, turned into a comparison by `AscendingBy` and applied with
 * a stable sort, so songs with equal keys keep their incoming order in both directions.
 */
#include "game/screens/lobby/music/MyMusicSort.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <functional>
#include <map>

namespace OrbPackage::Climbing {

namespace {

using Song = std::shared_ptr<MyMusicEntity>;

/// The language tag of a column of the text table, for the rules of its alphabet. A language
/// without one sorts by the root order.
std::string LanguageTag(std::string_view language)
{
    // Built once, on first use. `std::less<>` lets `find` take the `string_view` without making a
    // string of it.
    static const std::map<std::string, std::string, std::less<>> tags{
        {"korean", "ko"},     {"english", "en"},       {"french", "fr"},
        {"german", "de"},     {"indonesian", "id"},    {"italian", "it"},
        {"japanese", "ja"},   {"portuguese", "pt"},    {"russian", "ru"},
        {"spanish", "es"},    {"thai", "th"},          {"turkish", "tr"},
        {"vietnamese", "vi"}, {"chSimple", "zh-Hans"}, {"chTraditional", "zh-Hant"},
    };
    const auto tag = tags.find(language);
    return tag == tags.end() ? "und" : tag->second;
}

/// Whether `a` comes before `b` in ascending order of the key.
std::function<bool(const Song&, const Song&)> AscendingBy(MyMusicSortType type,
                                                          const Engine::Text::Collator& titles)
{
    switch (type) {
    case MyMusicSortType::Title:
        // The lambda holds only a reference to the collator, which must therefore outlive the
        // returned comparison; `SortedLibrary` keeps both for the length of its sort.
        return [&titles](const Song& a, const Song& b) {
            return titles.Before(a->GetTitle(), b->GetTitle());
        };
    case MyMusicSortType::Length:
        return [](const Song& a, const Song& b) { return a->_musicLength < b->_musicLength; };
    case MyMusicSortType::Grade:
        return [](const Song& a, const Song& b) { return a->_passGrade < b->_passGrade; };
    case MyMusicSortType::Checked:
        // Ticked songs come first in ascending order, and favourites likewise below. Two equal
        // flags give false both ways, as a sort's comparison must.
        return [](const Song& a, const Song& b) { return a->_isChecked && !b->_isChecked; };
    case MyMusicSortType::Favorite:
    default:
        return [](const Song& a, const Song& b) { return a->_isFavorite && !b->_isFavorite; };
    }
}

} // namespace

MyMusicSortType KnownSortType(int stored)
{
    // Relies on `Favorite` being the lowest value of the enum and `Checked` the highest. A number
    // outside them falls back to `Favorite`.
    const bool known = stored >= static_cast<int>(MyMusicSortType::Favorite) &&
                       stored <= static_cast<int>(MyMusicSortType::Checked);
    return known ? static_cast<MyMusicSortType>(stored) : MyMusicSortType::Favorite;
}

MyMusicEntity::List SortedLibrary(const MyMusicEntity::List& songs, int type, bool descending,
                                  std::string_view language)
{
    const Engine::Text::Collator titles(LanguageTag(language));
    const auto before = AscendingBy(KnownSortType(type), titles);
    MyMusicEntity::List sorted = songs;
    // Swapping the arguments, rather than reversing an ascending result, keeps ties in order. With
    // lengths A 200, B 180 and C 200 this gives A C B, where a reversal would give C A B.
    if (descending)
        std::ranges::stable_sort(sorted,
                                 [&before](const Song& a, const Song& b) { return before(b, a); });
    else
        std::ranges::stable_sort(sorted, before);
    return sorted;
}

} // namespace OrbPackage::Climbing
