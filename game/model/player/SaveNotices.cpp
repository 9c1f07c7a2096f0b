/*
 * Turns storage errors and held files into notices for the player. Tell queues a notice once for
 * each cause, and ShowWaiting puts up what is queued.
 */
#include "game/model/player/SaveNotices.h"

#include "engine/base/Format.h"
#include "engine/services/Storage.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"

#include <cerrno>

namespace OrbPackage::Climbing {
namespace {

bool IsOneOf(std::error_code cause, std::initializer_list<int> errors)
{
    // Error numbers mean something only within their category, so a cause from another category
    // matches none, even with an equal number.
    return cause.category() == std::generic_category() &&
           std::find(errors.begin(), errors.end(), cause.value()) != errors.end();
}

} // namespace

void SaveNotices::TellFailure(const Engine::StorageError& error)
{
    const std::error_code cause = error.Cause();
    if (IsOneOf(cause, {ENOSPC, EDQUOT}))
        Tell("full", {"saveFailedFull", {}});
    else if (IsOneOf(cause, {EROFS, EACCES, EPERM}))
        Tell("refused", {"saveFailedRefused", Engine::Storage::Folder().string()});
    else
        Tell(cause ? cause.message() : error.what(), {"saveFailed", error.what()});
}

void SaveNotices::TellHeld(const std::filesystem::path& file)
{
    Tell("held", {"saveUnreadable", file.string()});
}

void SaveNotices::ShowWaiting()
{
    // Show returns true once a dialog is up, which removes the notice; the others wait for the
    // next call.
    std::erase_if(_waiting, &SaveNotices::Show);
}

void SaveNotices::Tell(const std::string& cause, Notice notice)
{
    // Insertion succeeds only for a new cause, so a second "full" is dropped even after the first
    // was shown.
    if (_told.insert(cause).second)
        _waiting.push_back(std::move(notice));
}

bool SaveNotices::Show(const Notice& notice)
{
    return ModalNormal::Show(
               {.title = Localization::Get("saveFailedTitle"),
                .message = Engine::Format(Localization::Get(notice.messageKey), notice.argument),
                .yesCaption = Localization::Get("ok")}) != nullptr;
}

} // namespace OrbPackage::Climbing
