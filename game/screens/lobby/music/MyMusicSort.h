#pragma once

#include "game/model/areas/MyMusicEntity.h"

namespace OrbPackage::Climbing {

/// The keys by which the library can be ordered. The record keeps the key as a number.
enum class MyMusicSortType { Favorite, Title, Length, Grade, Checked };

/// The key that a stored number stands for: Favorite for a number that is not known, such as one
/// that a later version might have stored.
MyMusicSortType KnownSortType(int stored);

/// The library ordered by one key. Ascending puts favourites, A, the shortest, the ungraded and the
/// checked songs first. Songs with equal keys keep their import order in both directions. Titles
/// follow the dictionary order of `language`, a language of the text table such as "korean".
MyMusicEntity::List SortedLibrary(const MyMusicEntity::List& songs, int type, bool descending,
                                  std::string_view language);

} // namespace OrbPackage::Climbing
