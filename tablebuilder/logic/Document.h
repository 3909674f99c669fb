#pragma once
// The HTML document open in the editor: its name, its modified state, opening and saving.

#include "platform/runtime/TextCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class DialogService;
}

namespace tablebuilder {

class WorkingFolder;

// The name of a document that was never saved.
constexpr const char* kNewDocumentName = "Document1.html";

// Which of the document's buttons and menu items (Open, Save, Close) are enabled.
struct DocumentButtons {
    bool open = true;
    bool save = false;
    bool close = false;
    friend bool operator==(const DocumentButtons&, const DocumentButtons&) = default;
};

enum class SaveMode { Save, SaveAs };

// One document at a time: open (or typed), modified, saved, closed. It asks for file names and
// reports failures through the dialog service, and reads and writes the files; the editor's
// text itself stays with the window, which hands it over as lines when it is saved. Every
// operation that changes the editor's text is called after the text has changed, so that the
// state it sets is the one that holds.
class Document {
public:
    // The open and save dialogs open in the program's current folder.
    Document(platform::DialogService& dialogs, WorkingFolder& folder);

    const std::string& DocumentName() const { return m_name; }
    bool DocumentModified() const { return m_modified; }
    const DocumentButtons& buttons() const { return m_buttons; }
    // The editor sheet's caption: the document's file name, or "Document1" for a new one.
    std::string sheetCaption() const;

    // Ask "Are you sure you wish to Save?" before every save.
    void setSaveWarning(bool warn) { m_saveWarning = warn; }

    // The form the document's file is stored in: the one it was read in, UTF-8 for a new one.
    const platform::TextFormat& format() const { return m_format; }

    // Asks for a file and reads it: its text (UTF-8) for the editor, or nothing when the editor
    // keeps its text (Cancel, or a file that cannot be read, which leaves a new document). A
    // file whose byte-order mark names an encoding its bytes are not valid in cannot be read.
    std::optional<std::string> OpenFile();
    // Before a listed file is opened: true when the document is unmodified or the user agrees
    // to close it.
    bool mayCloseForListedFile();
    // Opens a file of the file list into the emptied editor: its text, or "" for a file that
    // cannot be read, which leaves a new document.
    std::string openListedFile(const std::string& path);

    // Writes the lines (UTF-8), each ended by CR LF, asking for a name when the document has
    // none or when saving as. The whole file is written in the form it was read in; a character
    // that form's encoding lacks becomes an HTML character reference. True when it was written.
    bool SaveFile(SaveMode mode, const std::vector<std::string>& lines);

    // The editor was emptied: a new document, without a question.
    void closeDocument();
    // Any change of the editor's text, typed or made by the program.
    void RichEdit1OnChange();
    // The table went into the document: it can be closed.
    void enableClose() { m_buttons.close = true; }

private:
    std::optional<std::string> readDocument(const std::string& path);

    platform::DialogService& m_dialogs;
    std::string m_name = kNewDocumentName;
    bool m_modified = false;
    bool m_saveWarning = false;
    platform::TextFormat m_format;
    WorkingFolder& m_folder;
    DocumentButtons m_buttons;
};

} // namespace tablebuilder
