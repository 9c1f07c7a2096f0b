#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuWithTween.h"

#include <filesystem>
#include <functional>

namespace OrbPackage {

/// A folder browser sized for a thumb, in which the player picks files of one kind. It starts in
/// one folder and offers quick links to others; folders open with a tap, files are marked with a
/// tap, and Load answers with the marked files in the order in which they were marked. Cancel, the
/// back key, or the dialog's end for any other reason answers with no success.
///
/// It reads only local folders, and lists only the regular files whose extension passes the
/// filter, in any letter case.
class FileDialog final : public MenuWithTween<FileDialog>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<FileDialog>& type);

    struct QuickLink {
        std::string name;
        std::filesystem::path folder;
    };

    struct Request {
        /// Extensions with their dot: ".mp3".
        std::vector<std::string> extensions;
        std::vector<std::string> excludedExtensions;
        std::vector<QuickLink> quickLinks;
        std::filesystem::path initialFolder;
        std::string title;
        std::string loadCaption;
        bool allowMultiple = true;
    };

    struct Answer {
        bool success = false;
        std::vector<std::filesystem::path> paths;
    };
    using AnswerCallback = std::function<void(Answer)>;

    /// Opens a copy of the object dictionary's "fileDialog". The callback runs exactly once.
    static FileDialog* Show(Request request, AnswerCallback onAnswer);

    void OnBackEvent() override { OnButtonCancel(); }
    void OnButtonUp();
    void OnButtonLoad();
    void OnButtonCancel();

    /// Shows a folder; one that cannot be read shows as empty, with a note.
    void OpenFolder(const std::filesystem::path& folder);
    /// Marks or unmarks a file of the folder shown.
    void ToggleFile(const std::filesystem::path& file);

    const std::filesystem::path& CurrentFolder() const { return _folder; }
    const std::vector<std::filesystem::path>& Marked() const { return _marked; }

private:
    void Disable() override;

    bool Passes(const std::filesystem::path& file) const;
    void ShowLinks();
    void ShowRows(const std::vector<std::filesystem::path>& folders,
                  const std::vector<std::filesystem::path>& files);
    Engine::SceneObject* AddRow(const Engine::SceneObject* original, Engine::SceneObject* parent,
                                const std::string& name, std::function<void()> onClick);
    void UpdateMarks();
    void Finish(bool success);

    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Label> _tFolder;
    Engine::Handle<Engine::Label> _tLoad;
    Engine::Handle<Engine::Button> _bUp;
    /// The quick links' strip, and the list of the folder's entries.
    Engine::Handle<Engine::AnchoredRect> _links;
    Engine::Handle<Engine::AnchoredRect> _rows;
    /// Templates of a link, a folder's row and a file's row; a file's row has a child "Mark".
    Engine::Handle<Engine::SceneObject> _linkTemplate;
    Engine::Handle<Engine::SceneObject> _folderTemplate;
    Engine::Handle<Engine::SceneObject> _fileTemplate;
    /// Shown when the folder holds nothing to pick.
    Engine::Handle<Engine::SceneObject> _oEmpty;

    Request _request;
    AnswerCallback _onAnswer;
    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _marked;
    std::vector<std::pair<std::filesystem::path, Engine::Handle<Engine::SceneObject>>> _fileRows;
};

} // namespace OrbPackage
