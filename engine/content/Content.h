#pragma once

#include "engine/base/Event.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentError.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// One file of content and what was made from it. An importer fills it.
struct ContentFile {
    struct Piece {
        /// Empty for the file as a whole. Pieces of different classes may share a name.
        std::string name;
        std::unique_ptr<Object> object;
        int line = 1;
    };

    std::filesystem::path diskPath;
    /// As content names it: "Meshes/Props/Holds".
    std::string path;
    std::vector<Piece> pieces;

    /// The last part of the path.
    std::string Name() const;

    /// Adds an asset or a template (see SceneObject::CreateTemplate) and names it.
    Object& Add(std::unique_ptr<Object> object, std::string pieceName = {}, int line = 1);
};

/// Loads files on first use and keeps them. A path is relative to a content root and has no
/// extension; "path#name" is a piece inside a file. A template answers both to SceneObject and to
/// the classes of its root's components. Bad content throws ContentError.
namespace Content {

using Filter = bool (*)(Object*);
/// May throw any std::exception: its message is reported with the file's name.
using Importer = void (*)(ContentFile& file);

/// Files under a later root hide files of the same path under an earlier one.
void AddRoot(const std::filesystem::path& folder);
void AddImporter(const std::string& extension, Importer importer);

bool Exists(std::string_view path);
/// The paths of all files in and below a folder, in name order; "" lists everything.
std::vector<std::string> List(std::string_view folder);
/// The path of the first file with this name in or below a folder; empty when there is none.
std::string PathOf(std::string_view folder, std::string_view name);
/// Where a loaded asset or template is described.
ContentLocation LocationOf(const Object& object);

Object* FindObject(std::string_view path, Filter filter);
std::vector<Object*> FindObjects(std::string_view folder, Filter filter);
/// Frees what was loaded from a folder; handles to it become null.
void Unload(std::string_view folder);
void UnloadAll();

/// Files read while a visit is open belong to it, so that what a stretch of play needed (a climb's
/// place and screens) can be let go when it ends. Files read earlier are not taken into it.
void OpenVisit();
/// Files read from now on stay, until they are unloaded by their folder.
void CloseVisit();
/// Frees the files that visits read, but for those in and below the folders given: sprites, for
/// one, since their pictures are packed for good. Handles to what was freed become null.
void UnloadVisited(std::span<const std::string_view> keptFolders);

/// The game asked for something by name that content does not hold: logged, and a script fails.
/// `kind` is "screen", "template", "sound", "sprite", "text" or the like.
void ReportMissing(std::string_view kind, std::string_view name);
extern Event<std::string> OnMissing;

/// Tells validation how to check the fields that were described with `.Names(kind)`.
void AddNameCheck(std::string kind, bool (*exists)(const std::string& name));
/// "FILE:LINE: what" for each such name in the loaded content that does not exist.
std::vector<std::string> FindUnknownNames();

template <class T>
bool Is(Object* object)
{
    return dynamic_cast<T*>(object) != nullptr;
}

/// Null when there is no such file, or it holds no T.
template <class T>
T* Find(std::string_view path)
{
    return dynamic_cast<T*>(FindObject(path, &Is<T>));
}

/// As Find, for something that ought to exist: its absence is reported.
template <class T>
T* Load(std::string_view path)
{
    T* found = Find<T>(path);
    if (!found)
        ReportMissing("asset", path);
    return found;
}

/// Every T in and below a folder, in name order. Loads all of the folder's files.
template <class T>
std::vector<T*> LoadFolder(std::string_view folder)
{
    std::vector<T*> found;
    for (Object* object : FindObjects(folder, &Is<T>))
        found.push_back(dynamic_cast<T*>(object));
    return found;
}

} // namespace Content

} // namespace Engine

// What the engine's importers need of the content store, beyond the functions above.
namespace Engine::Content {

/// The first object under that path that `accept` takes; a template also offers its components.
Object* FindFirst(std::string_view path, const std::function<bool(Object&)>& accept);
/// Whether the file is being read further up the call stack.
bool IsLoading(std::string_view path);
/// Empty when there is no such file.
std::filesystem::path DiskPathOf(std::string_view path);
/// The file's name as errors show it.
std::string DisplayName(const std::filesystem::path& diskPath);
std::string ReadWholeFile(const std::filesystem::path& diskPath);
/// Remembers, for FindUnknownNames, that content names something.
void NoteName(const std::string& kind, const std::string& name, ContentLocation where);

void ImportYaml(ContentFile& file);

} // namespace Engine::Content
