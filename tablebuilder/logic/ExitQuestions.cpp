/*
 * Decides whether the main window may close by asking two questions in turn through the dialog
 * service: first whether to exit, then, only for a modified document, whether to save it first.
 */
#include "tablebuilder/logic/ExitQuestions.h"

#include "platform/ui/DialogService.h"

namespace tablebuilder {

bool MainFormOnCloseQuery(platform::DialogService& dialogs, bool documentModified, DocumentSaver& saver)
{
    if (dialogs.ask(platform::MessageKind::Confirmation, "Confirm", "Are you sure you wish to Exit?")
        != platform::Answer::Yes)
        return false;
    if (!documentModified)
        return true;
    switch (dialogs.ask(platform::MessageKind::Warning, "Warning",
                        "The Open Document has not been saved!  Do you want to save it now?",
                        platform::Buttons::YesNoCancel)) {
    case platform::Answer::Yes:
        return saver.saveDocument();
    case platform::Answer::No:
        return true;
    // Cancel, or any other answer, keeps the window open.
    default:
        return false;
    }
}

} // namespace tablebuilder
