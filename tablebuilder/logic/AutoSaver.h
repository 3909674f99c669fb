#pragma once
// The auto-save copy of the open document, written at every tick of the auto-save timer.

#include "platform/runtime/TextCodec.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class DialogService;
}

namespace tablebuilder {

// Location + "AutoSave/" + the document's file name cut before its first "." + ".ASV":
// "/pages/my.page.html" gives Location + "AutoSave/my.ASV".
std::string autoSaveName(const std::string& location, const std::string& documentName);

// Writes the copy whether or not the document was changed, creating the "AutoSave" folder
// when it is missing. The copy goes to a temporary file first, so a failed save never leaves a
// cut-off copy. A failure is reported; a tick that comes while that report is still open does
// nothing, so the reports cannot pile up.
class AutoSaver {
public:
    explicit AutoSaver(platform::DialogService& dialogs);

    // `lines` gives the document's lines (UTF-8) only when they are needed; the copy is written
    // in the document's own form, as a save would write it.
    void AutoSaveTimerOnTimer(const std::string& location, const std::string& documentName,
                              const std::function<std::vector<std::string>()>& lines,
                              const platform::TextFormat& format = {});

private:
    platform::DialogService& m_dialogs;
    bool m_reporting = false;
};

} // namespace tablebuilder
