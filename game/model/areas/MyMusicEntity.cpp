/*
 * Keeps the player's songs in one static `list`, which must be set through Init first: while it is
 * null, lookups return null and edits do nothing. The entries are shared pointers, so a result
 * written through one holder shows for the others. Constructing a song picks its id but does not
 * add it to the list; Assign does, so two songs built before either is assigned get the same id.
 */
#include "game/model/areas/MyMusicEntity.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <filesystem>

namespace OrbPackage::Climbing {

void MyMusicEntity::Describe(Engine::TypeBuilder<MyMusicEntity>& type)
{
    type.Field("_id", &MyMusicEntity::_id);
    type.Field("_filePath", &MyMusicEntity::_filePath);
    type.Field("_title", &MyMusicEntity::_title);
    type.Field("_artist", &MyMusicEntity::_artist);
    type.Field("_musicLength", &MyMusicEntity::_musicLength);
    type.Field("_isFavorite", &MyMusicEntity::_isFavorite);
    type.Field("_bestScore", &MyMusicEntity::_bestScore);
    type.Field("_passGrade", &MyMusicEntity::_passGrade);
    type.Field("_recentBgId", &MyMusicEntity::_recentBgId);
    type.Field("_isChecked", &MyMusicEntity::_isChecked);
}

void MyMusicEntity::Assign(const std::shared_ptr<MyMusicEntity>& entity)
{
    // Compares pointers, not ids or paths.
    if (list && std::ranges::find(*list, entity) == list->end())
        list->push_back(entity);
}

void MyMusicEntity::Remove(const std::shared_ptr<MyMusicEntity>& entity)
{
    // A copy, since `entity` may be an element of the list.
    if (list)
        std::erase(*list, std::shared_ptr(entity));
}

std::shared_ptr<MyMusicEntity> MyMusicEntity::GetMusicEntity(int id)
{
    if (!list)
        return nullptr;
    const auto found = std::ranges::find(*list, id, &MyMusicEntity::_id);
    return found == list->end() ? nullptr : *found;
}

void MyMusicEntity::ClearCheckedMark()
{
    if (list)
        for (const auto& song : *list)
            song->_isChecked = false;
}

MyMusicEntity::MyMusicEntity()
{
    if (!list)
        return;
    // One above the highest id in use: 2 and 5 give 6, and an empty list gives 1. Without a list
    // the id stays 0.
    _id = 1;
    for (const auto& song : *list)
        _id = std::max(_id, song->_id + 1);
}

std::string MyMusicEntity::GetTitle() const
{
    // An untitled `songs/dawn.mp3` shows as `dawn`.
    return _title.empty() ? std::filesystem::path(_filePath).stem().string() : _title;
}

} // namespace OrbPackage::Climbing
