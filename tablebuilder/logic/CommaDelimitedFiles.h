#pragma once
// The import of a comma-delimited file into the table and the export of the table to one.

#include <string>

namespace platform {
class DialogService;
}

namespace tablebuilder {

class TableEditor;
class WorkingFolder;

enum class TransferResult { Done, Cancelled, Failed };

// Only cell texts travel; formats, the header marker and the table's attributes stay as they
// are. It asks its questions and shows its failures through the dialog service; its file
// dialogs open in the program's current folder.
class CommaDelimitedFiles {
public:
    CommaDelimitedFiles(TableEditor& editor, platform::DialogService& dialogs, WorkingFolder& folder);

    // After the new-table question, fills the grid from `fileName`, or from a file the user
    // chooses when it is empty. A file that cannot be read is reported, and the cells read
    // before the failure stay.
    TransferResult ImportCSVFile(const std::string& fileName);

    // Writes the grid to a file the user names. The file is replaced only once it is written
    // whole: a failure is reported and leaves the old file as it was.
    TransferResult ExportToCSVFile();

private:
    TableEditor& m_editor;
    platform::DialogService& m_dialogs;
    WorkingFolder& m_folder;
};

} // namespace tablebuilder
