#pragma once
// The two questions asked before the main window closes.

namespace platform {
class DialogService;
}

namespace tablebuilder {

// Saves the open document as the Save command does.
class DocumentSaver {
public:
    virtual ~DocumentSaver() = default;
    // True only when the document was written; false when the user cancelled the save, refused
    // it or it failed.
    virtual bool saveDocument() = 0;
};

// "Are you sure you wish to Exit?"; then, for a modified document, whether to save it first.
// True when the window may close: the exit was confirmed, and the document was saved or the
// user chose not to save it. A save that does not happen keeps the window open, so the
// document is not lost.
bool MainFormOnCloseQuery(platform::DialogService& dialogs, bool documentModified, DocumentSaver& saver);

} // namespace tablebuilder
