/*
 * Shows a menu for browsing folders and marking files, and answers the caller through a callback.
 * Show stores the request and opens the first folder; OpenFolder filters and sorts the listing,
 * and ShowRows builds the rows from it. Clicks on rows lead back to OpenFolder or to ToggleFile,
 * which changes _marked. Finish and Disable both empty _onAnswer as they take it, so a request is
 * not answered twice.
 */
#include "framework/ui/dialogs/FileDialog.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/FileSystem.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

namespace {

using Path = std::filesystem::path;

void SortByName(std::vector<Path>& paths)
{
    // Only the last part of each path counts, and names that collate as equal keep the order of
    // the listing.
    std::ranges::stable_sort(paths, [](const Path& a, const Path& b) {
        return Engine::Text::CollatesBefore(a.filename().string(), b.filename().string());
    });
}

} // namespace

void FileDialog::Describe(Engine::TypeBuilder<FileDialog>& type)
{
    type.Field("_tTitle", &FileDialog::_tTitle);
    type.Field("_tFolder", &FileDialog::_tFolder);
    type.Field("_tLoad", &FileDialog::_tLoad);
    type.Field("_bUp", &FileDialog::_bUp);
    type.Field("_links", &FileDialog::_links);
    type.Field("_rows", &FileDialog::_rows);
    type.Field("_linkTemplate", &FileDialog::_linkTemplate);
    type.Field("_folderTemplate", &FileDialog::_folderTemplate);
    type.Field("_fileTemplate", &FileDialog::_fileTemplate);
    type.Field("_oEmpty", &FileDialog::_oEmpty);
    type.Method("OnButtonUp", &FileDialog::OnButtonUp);
    type.Method("OnButtonLoad", &FileDialog::OnButtonLoad);
    type.Method("OnButtonCancel", &FileDialog::OnButtonCancel);
}

FileDialog* FileDialog::Show(Request request, AnswerCallback onAnswer)
{
    MenuManager* menus = MenuManager::Instance();
    const auto* original = ObjectDictionary::GetObject<Engine::SceneObject>("fileDialog");
    FileDialog* dialog = menus ? menus->OpenMenu<FileDialog>(original) : nullptr;
    // Without a menu the answer comes before Show returns, so the caller must be ready for it
    // during the call.
    if (!dialog) {
        onAnswer({});
        return nullptr;
    }
    // ShowLinks and OpenFolder read _request, so it has to be stored before them.
    dialog->_request = std::move(request);
    dialog->_onAnswer = std::move(onAnswer);
    dialog->_tTitle->SetText(dialog->_request.title);
    dialog->_tLoad->SetText(dialog->_request.loadCaption);
    dialog->ShowLinks();
    dialog->OpenFolder(dialog->_request.initialFolder);
    return dialog;
}

void FileDialog::Disable()
{
    // Ended by something else, such as a scene load: the caller still hears of it.
    if (_onAnswer)
        std::exchange(_onAnswer, {})({});
    MenuWithTween::Disable();
}

bool FileDialog::Passes(const Path& file) const
{
    const auto hasIt = [&file](const std::string& extension) {
        return Engine::HasExtension(file, extension);
    };
    // An excluded extension outweighs a wanted one, and an empty extensions list lets no file
    // through.
    return std::ranges::any_of(_request.extensions, hasIt) &&
           std::ranges::none_of(_request.excludedExtensions, hasIt);
}

void FileDialog::ShowLinks()
{
    TransformExtension::ClearImmediate(&_links->Owner());
    for (std::size_t i = 0; i < _request.quickLinks.size(); ++i)
        AddRow(_linkTemplate, &_links->Owner(), _request.quickLinks[i].name,
               [this, folder = _request.quickLinks[i].folder] { OpenFolder(folder); })
            ->SetName("Link" + std::to_string(i + 1));
}

// The folder may be the copy held by the clicked row, which ShowRows clears away, so it must not
// be read after that call.
void FileDialog::OpenFolder(const Path& folder)
{
    _folder = folder;
    // A root such as "/" has no filename, so its whole path is shown; "/games/maps" shows as
    // "maps".
    _tFolder->SetText(folder.filename().empty() ? folder.string() : folder.filename().string());
    // The parent of "/" is "/" itself, so the second test is what turns the button off at a root.
    // A bare relative name has no parent and fails the first.
    _bUp->SetInteractable(folder.has_parent_path() && folder.parent_path() != folder);
    Engine::FolderListing listing;
    // A folder that cannot be listed still opens, with no rows and _oEmpty shown, so the player
    // can go up from it.
    try {
        listing = Engine::ListFolder(folder);
    } catch (const Engine::StorageError& error) {
        Engine::Log::Info(error.what());
    }
    std::erase_if(listing.files, [this](const Path& file) { return !Passes(file); });
    SortByName(listing.folders);
    SortByName(listing.files);
    ShowRows(listing.folders, listing.files);
}

void FileDialog::ShowRows(const std::vector<Path>& folders, const std::vector<Path>& files)
{
    Engine::SceneObject& list = _rows->Owner();
    TransformExtension::ClearImmediate(&list);
    // These entries belong to the rows just cleared, and UpdateMarks must not meet them.
    _fileRows.clear();
    // Rows are named by kind and place, "Folder1" or "File3", for scripts to tap.
    for (std::size_t i = 0; i < folders.size(); ++i)
        AddRow(_folderTemplate, &list, folders[i].filename().string(), [this, folder = folders[i]] {
            OpenFolder(folder);
        })->SetName("Folder" + std::to_string(i + 1));
    for (std::size_t i = 0; i < files.size(); ++i) {
        Engine::SceneObject* row = AddRow(_fileTemplate, &list, files[i].filename().string(),
                                          [this, file = files[i]] { ToggleFile(file); });
        row->SetName("File" + std::to_string(i + 1));
        _fileRows.emplace_back(files[i], row);
    }
    // Takes the list back to its top, as the last folder may have been scrolled down.
    _rows->SetAnchoredPosition({_rows->AnchoredPosition().x, 0});
    _oEmpty->SetActive(folders.empty() && files.empty());
    // _marked outlasts a change of folder, so files marked earlier get their marks back when their
    // folder is opened again.
    UpdateMarks();
}

Engine::SceneObject* FileDialog::AddRow(const Engine::SceneObject* original,
                                        Engine::SceneObject* parent, const std::string& name,
                                        std::function<void()> onClick)
{
    Engine::SceneObject* row = Engine::Instantiate(original, parent);
    row->SetActive(true);
    // A template may lack a "Name" child, but its root must carry the button.
    if (Engine::SceneObject* caption = row->FindDescendant("Name"))
        caption->Get<Engine::Label>()->SetText(name);
    row->Get<Engine::Button>()->OnClick.Add(this, std::move(onClick));
    return row;
}

void FileDialog::ToggleFile(const Path& file)
{
    // With one file allowed and A marked, a click on B leaves only B, and a second click on B
    // leaves nothing.
    if (const auto marked = std::ranges::find(_marked, file); marked != _marked.end())
        _marked.erase(marked);
    else if (_request.allowMultiple)
        _marked.push_back(file);
    else
        _marked = {file};
    UpdateMarks();
}

void FileDialog::UpdateMarks()
{
    // Goes over all file rows, since marking one file can unmark another.
    for (const auto& [file, row] : _fileRows)
        if (Engine::SceneObject* mark = row ? row->FindDescendant("Mark") : nullptr)
            mark->SetActive(std::ranges::find(_marked, file) != _marked.end());
}

void FileDialog::OnButtonUp()
{
    if (_folder.has_parent_path() && _folder.parent_path() != _folder)
        OpenFolder(_folder.parent_path());
}

// Succeeds even with nothing marked, so the caller may get success with no paths.
void FileDialog::OnButtonLoad()
{
    Finish(true);
}

void FileDialog::OnButtonCancel()
{
    Finish(false);
}

void FileDialog::Finish(bool success)
{
    // A second press while the menu is closing ends here.
    if (!_onAnswer)
        return;
    // Emptied before CloseMenu, because a Disable that follows from closing would otherwise send
    // its own empty answer first.
    const AnswerCallback answer = std::exchange(_onAnswer, {});
    if (MenuManager* menus = MenuManager::Instance(); menus && IsOpen())
        menus->CloseMenu(this);
    // Called last, so that the callback runs after the dialog has been told to close.
    answer({.success = success, .paths = success ? _marked : std::vector<Path>{}});
}

} // namespace OrbPackage
