#pragma once
// Files of the file list dropped on the grid become table rows.

#include "tablebuilder/logic/TableEditor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

class TableGrid;

// The file properties the File Setup dialog offers, in its order.
enum class FileProperty { FileName, Size, Date, Time, Blank };

// "FileName", "Size", "Date", "Time", "Blank" and back.
const char* propertyName(FileProperty property);
std::optional<FileProperty> propertyNamed(std::string_view name);

// What the user set up in the File Setup dialog.
struct FileSetupChoice {
    // The grid's columns from the drop point on, in order; a property may come more than once.
    std::vector<FileProperty> columns;
    // Put in front of every file name to make it a link, when not empty.
    std::string url;
    // The link's text when one file is dropped; the file name when empty.
    std::string linkName;
};

// The File Setup dialog: the user's choice when closed with OK. `linkName` presets the link
// name box (the file's name when one file is dropped).
class FileSetupChooser {
public:
    virtual ~FileSetupChooser() = default;
    virtual std::optional<FileSetupChoice> chooseFileSetup(const std::string& linkName) = 0;
};

// One dropped file as the list shows it.
struct DroppedFile {
    std::string name;
    std::string size;
    std::string date;
    std::string time;
};

// Writes one row per file from `topLeft` on, one column per chosen property, adding rows and
// columns as needed. Written cells keep the formatting they had; nothing else changes.
void dropFiles(TableGrid& grid, CellPos topLeft, const std::vector<DroppedFile>& files, const FileSetupChoice& choice);

} // namespace tablebuilder
