/*
 * Maps content paths to files on disk and imports a file when something in it is first looked up.
 * Importers have to be registered before AddRoot, which passes over extensions that have none. An
 * entry keeps its imported pieces until an unload frees them; lookups pick pieces by name and then
 * let a filter choose. Names noted from content gather in a list that FindUnknownNames checks and
 * unloading prunes.
 */
#include "engine/content/Content.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedValue.h"
#include "engine/base/Text.h"
#include "engine/scene/Component.h"
#include "engine/services/FileSystem.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

namespace Engine {

std::string ContentFile::Name() const
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

Object& ContentFile::Add(std::unique_ptr<Object> object, std::string pieceName, int line)
{
    const std::string name = pieceName.empty() ? Name() : pieceName;
    if (auto* asset = dynamic_cast<Asset*>(object.get()))
        asset->SetName(name);
    else if (auto* root = dynamic_cast<SceneObject*>(object.get()))
        root->SetName(name);
    // The reference is to the object on the heap, so it stays valid when `pieces` grows.
    return *pieces.emplace_back(Piece{std::move(pieceName), std::move(object), line}).object;
}

namespace Content {
namespace {

struct Entry {
    std::filesystem::path diskPath;
    /// Another file under the same root with the same path, which makes the path ambiguous.
    std::filesystem::path namesake;
    // Null until the first lookup, and again after a failed import or an unload.
    std::unique_ptr<ContentFile> file;
    bool isLoading = false;
    /// Read while a visit was open.
    bool isVisited = false;
};

struct NameUse {
    std::string kind;
    std::string name;
    ContentLocation where;
};

// The order lets List walk a folder as one run of neighbours, and std::less<> allows lookups by
// string_view. Map nodes do not move, so an Entry pointer outlives later insertions.
std::map<std::string, Entry, std::less<>> entries;
std::map<std::string, Importer> importers;
std::map<std::string, bool (*)(const std::string&)> nameChecks;
std::vector<NameUse> nameUses;
bool isVisitOpen = false;

Entry* FindEntry(std::string_view path)
{
    const auto found = entries.find(Text::SplitOnce(path, "#").first);
    return found == entries.end() ? nullptr : &found->second;
}

void ForEachAsset(ContentFile& file, void (Asset::*callback)())
{
    for (const ContentFile::Piece& piece : file.pieces)
        if (auto* asset = dynamic_cast<Asset*>(piece.object.get()))
            (asset->*callback)();
}

void Import(Entry& entry)
{
    // An ambiguous path fails when it is used, not when the root is added, so other files still
    // load.
    if (!entry.namesake.empty())
        throw std::runtime_error("has the same name as " + DisplayName(entry.namesake));
    {
        // The inner scope clears the flag before OnEnabled runs, and also when the importer
        // throws.
        const ScopedValue loading(entry.isLoading, true);
        const auto importer = importers.find(entry.diskPath.extension());
        ENGINE_ASSERT(importer != importers.end() && "only files with an importer are entries");
        importer->second(*entry.file);
    }
    ForEachAsset(*entry.file, &Asset::OnEnabled);
}

ContentFile* LoadFile(std::string_view path)
{
    Entry* entry = FindEntry(path);
    if (!entry)
        return nullptr;
    // `file` is set before the import begins, so a lookup of the same path from inside its own
    // importer returns the pieces added so far and does not start a second import.
    if (!entry->file) {
        entry->file = std::make_unique<ContentFile>();
        entry->file->diskPath = entry->diskPath;
        entry->file->path = Text::SplitOnce(path, "#").first;
        entry->isVisited = isVisitOpen;
        try {
            Import(*entry);
        } catch (const ContentError&) {
            entry->file.reset();
            throw;
        } catch (const std::exception& error) {
            entry->file.reset();
            throw ContentError({DisplayName(entry->diskPath)}, error.what());
        }
    }
    return entry->file.get();
}

Object* Choose(Object& object, const std::function<bool(Object&)>& accept)
{
    if (accept(object))
        return &object;
    if (const auto* root = dynamic_cast<SceneObject*>(&object))
        for (const auto& component : root->Components())
            if (accept(*component))
                return component.get();
    return nullptr;
}

} // namespace

Event<std::string> OnMissing;

void AddRoot(const std::filesystem::path& folder)
{
    std::set<std::string> seen;
    std::error_code missingFolder;
    // Whatever has the name of a file of content is one, so that a folder or a pipe in the place
    // of a file fails as it is read, and is not silently left out.
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        if (!importers.contains(item.path().extension()))
            continue;
        const std::string path = item.path().lexically_relative(folder).replace_extension();
        Entry& entry = entries[path];
        // `seen` covers this root alone. A second file with the same path here, such as "a.txt"
        // beside "a.csv", records the first as its namesake; a path known from an earlier root is
        // taken over without one.
        entry.namesake = seen.insert(path).second ? std::filesystem::path() : entry.diskPath;
        entry.diskPath = item.path();
    }
}

void AddImporter(const std::string& extension, Importer importer)
{
    importers[extension.starts_with('.') ? extension : "." + extension] = importer;
}

bool Exists(std::string_view path)
{
    return FindEntry(path) != nullptr;
}

bool IsLoading(std::string_view path)
{
    const Entry* entry = FindEntry(path);
    return entry && entry->isLoading;
}

std::filesystem::path DiskPathOf(std::string_view path)
{
    const Entry* entry = FindEntry(path);
    return entry ? entry->diskPath : std::filesystem::path();
}

std::vector<std::string> List(std::string_view folder)
{
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
    std::vector<std::string> paths;
    // The slash at the end of the prefix keeps "Meshes" from matching "MeshesOld/a". An empty
    // prefix starts at the first entry and matches them all.
    for (auto entry = entries.lower_bound(prefix);
         entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        paths.push_back(entry->first);
    return paths;
}

std::string PathOf(std::string_view folder, std::string_view name)
{
    // With the slash, "Holds" matches "Props/Holds" but not "BigHolds". The plain comparison below
    // serves files directly under a root.
    const std::string ending = fmt::format("/{}", name);
    for (const std::string& path : List(folder))
        if (path == name || path.ends_with(ending))
            return path;
    return {};
}

ContentLocation LocationOf(const Object& object)
{
    const auto* component = dynamic_cast<const Component*>(&object);
    // Pieces hold root objects, so a component is searched for through its owner.
    const Object* wanted = component ? &component->Owner() : &object;
    for (const auto& [path, entry] : entries)
        if (entry.file)
            for (const ContentFile::Piece& piece : entry.file->pieces)
                if (piece.object.get() == wanted)
                    return {DisplayName(entry.diskPath), piece.line};
    return {"content"};
}

Object* FindFirst(std::string_view path, const std::function<bool(Object&)>& accept)
{
    // Empty without a "#", which selects the pieces that stand for the file as a whole. Pieces may
    // share a name, so the search goes on until `accept` takes something.
    const std::string_view pieceName = Text::SplitOnce(path, "#").second;
    if (const ContentFile* file = LoadFile(path))
        for (const ContentFile::Piece& piece : file->pieces)
            if (Object* chosen = piece.name == pieceName ? Choose(*piece.object, accept) : nullptr)
                return chosen;
    return nullptr;
}

Object* FindObject(std::string_view path, Filter filter)
{
    return FindFirst(path, [filter](Object& object) { return filter(&object); });
}

std::vector<Object*> FindObjects(std::string_view folder, Filter filter)
{
    std::vector<Object*> found;
    // Entries are never erased, so LoadFile finds each listed path or throws. A piece contributes
    // one object at most, even if several of its components pass the filter.
    for (const std::string& path : List(folder))
        for (const ContentFile::Piece& piece : LoadFile(path)->pieces)
            if (Object* chosen =
                    Choose(*piece.object, [filter](Object& object) { return filter(&object); }))
                found.push_back(chosen);
    return found;
}

namespace {

void UnloadPaths(const std::vector<std::string>& paths)
{
    // Every asset is told before any is freed: one that saves may still read the others.
    for (const std::string& path : paths)
        if (const auto& file = FindEntry(path)->file)
            ForEachAsset(*file, &Asset::OnDisabled);
    std::set<std::string> freedFiles;
    for (const std::string& path : paths) {
        Entry& entry = *FindEntry(path);
        // Name uses are matched by this text, so a location given to NoteName must carry the file
        // as DisplayName writes it.
        if (entry.file)
            freedFiles.insert(DisplayName(entry.diskPath));
        // The entry itself stays, so a later lookup reads the file from disk again.
        entry.file.reset();
    }
    // A file read again notes its names again.
    std::erase_if(nameUses,
                  [&](const NameUse& use) { return freedFiles.contains(use.where.file); });
}

bool IsInFolder(std::string_view path, std::string_view folder)
{
    // `folder` must come without a slash at its end: "Sprites/a" lies in "Sprites", while
    // "SpritesOld/a" and "Sprites" itself do not.
    return path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

} // namespace

void Unload(std::string_view folder)
{
    UnloadPaths(List(folder));
}

void OpenVisit()
{
    isVisitOpen = true;
}

void CloseVisit()
{
    isVisitOpen = false;
}

void UnloadVisited(std::span<const std::string_view> keptFolders)
{
    const auto isKept = [&](const std::string& path) {
        return std::ranges::any_of(
            keptFolders, [&](std::string_view folder) { return IsInFolder(path, folder); });
    };
    std::vector<std::string> paths;
    for (auto& [path, entry] : entries) {
        if (entry.file && entry.isVisited && !isKept(path))
            paths.push_back(path);
        // Kept files lose the mark too, so later visits do not free them. The visit stays open
        // until CloseVisit.
        entry.isVisited = false;
    }
    UnloadPaths(paths);
}

void UnloadAll()
{
    Unload("");
    // Drops the names whose location matches no freed file as well.
    nameUses.clear();
}

void ReportMissing(std::string_view kind, std::string_view name)
{
    const std::string message = fmt::format("there is no {} '{}'", kind, name);
    Log::Info(message);
    OnMissing.Raise(message);
}

void AddNameCheck(std::string kind, bool (*exists)(const std::string& name))
{
    nameChecks[std::move(kind)] = exists;
}

void NoteName(const std::string& kind, const std::string& name, ContentLocation where)
{
    nameUses.push_back({kind, name, std::move(where)});
}

std::vector<std::string> FindUnknownNames()
{
    std::vector<std::string> errors;
    // By index and by value: a check may load further files, which adds to nameUses.
    for (std::size_t i = 0; i < nameUses.size(); ++i) {
        const NameUse use = nameUses[i]; // NOLINT(performance-unnecessary-copy-initialization)
        const auto check = nameChecks.find(use.kind);
        // A kind without a registered check counts as unknown. The ContentError is built only for
        // its message and is not thrown.
        if (check == nameChecks.end() || !check->second(use.name))
            errors.push_back(
                ContentError(use.where, fmt::format("there is no {} '{}'", use.kind, use.name))
                    .what());
    }
    return errors;
}

std::string DisplayName(const std::filesystem::path& diskPath)
{
    std::error_code noWorkingFolder;
    const std::string relative =
        diskPath.lexically_relative(std::filesystem::current_path(noWorkingFolder));
    // Files outside the working folder, and paths that cannot be made relative to it, are shown as
    // they were given.
    return relative.empty() || relative.starts_with("..") ? diskPath.string() : relative;
}

std::string ReadWholeFile(const std::filesystem::path& diskPath)
{
    // These messages leave out the file, since LoadFile puts its name in front when an importer
    // lets them through.
    if (const std::string reason = NoFileReason(diskPath); !reason.empty())
        throw std::runtime_error(reason);
    std::optional<Bytes> bytes = FileSystem().Read(diskPath);
    if (!bytes)
        throw std::runtime_error("cannot be read");
    return std::move(*bytes);
}

} // namespace Content
} // namespace Engine
