#pragma once
// The program's current folder, in which every file dialog of the table and the document opens.

#include "platform/ui/DialogService.h"

#include <optional>
#include <string>

namespace tablebuilder {

// One folder for the open and save dialogs of the document, the comma-delimited files and the
// HTML export: the file list's folder when the user chooses one there, and the folder of the
// last file the user chose in any of these dialogs. A cancelled dialog leaves it as it was. It
// does not change the file list, and the dialogs' other settings (filters, no added extension)
// stay with their callers.
class WorkingFolder {
public:
    const std::string& folder() const { return m_folder; }
    void setFolder(std::string folder) { m_folder = std::move(folder); }

    // The dialog, opened in the folder; the folder then becomes that of the chosen file.
    std::optional<platform::FileDialogResult> openFile(platform::DialogService& dialogs,
                                                       platform::FileDialogRequest request);
    std::optional<platform::FileDialogResult> saveFile(platform::DialogService& dialogs,
                                                       platform::FileDialogRequest request);

private:
    using FileDialog =
        std::optional<platform::FileDialogResult> (platform::DialogService::*)(const platform::FileDialogRequest&);
    std::optional<platform::FileDialogResult> runDialog(platform::DialogService& dialogs,
                                                        platform::FileDialogRequest request, FileDialog dialog);

    std::string m_folder;
};

} // namespace tablebuilder
