/*
 * Sends both file dialogs through runDialog, which always opens the dialog in the stored folder.
 * After a choice it takes the chosen file's parent folder as the new folder. A cancelled dialog
 * returns the empty result and leaves the folder as it was.
 */
#include "tablebuilder/logic/WorkingFolder.h"

#include <filesystem>

namespace tablebuilder {

std::optional<platform::FileDialogResult> WorkingFolder::openFile(platform::DialogService& dialogs,
                                                                  platform::FileDialogRequest request)
{
    // The member pointer selects which DialogService call runDialog makes, so the two dialogs
    // share one folder rule.
    return runDialog(dialogs, std::move(request), &platform::DialogService::openFile);
}

std::optional<platform::FileDialogResult> WorkingFolder::saveFile(platform::DialogService& dialogs,
                                                                  platform::FileDialogRequest request)
{
    return runDialog(dialogs, std::move(request), &platform::DialogService::saveFile);
}

std::optional<platform::FileDialogResult> WorkingFolder::runDialog(platform::DialogService& dialogs,
                                                                   platform::FileDialogRequest request,
                                                                   FileDialog dialog)
{
    // Any initialFolder the caller set is overwritten with the stored folder.
    request.initialFolder = m_folder;
    auto chosen = (dialogs.*dialog)(request);
    if (!chosen)
        return chosen;
    // A bare name lies in the folder the dialog was opened in, which stays.
    const std::filesystem::path folder = std::filesystem::path(chosen->fileName).parent_path();
    // "/home/me/a.html" sets the folder to "/home/me", while a bare "a.html" has an empty parent
    // and keeps the folder.
    if (!folder.empty())
        m_folder = folder.string();
    return chosen;
}

} // namespace tablebuilder
