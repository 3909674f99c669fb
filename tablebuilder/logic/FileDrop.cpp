/*
 * Turns dropped files into table cells: dropFiles writes each file as a row from topLeft down and
 * each chosen property as a column to the right, growing the grid before each write. cellText
 * picks each cell's text, making the name a link when a url is set; propertyName and propertyNamed
 * map properties to and from their names by position in one array.
 */
#include "tablebuilder/logic/FileDrop.h"

#include "tablebuilder/logic/TableGrid.h"

#include <array>
#include <cassert>

namespace tablebuilder {

namespace {

// Indexed by FileProperty's value, so its order must match the enum's.
constexpr std::array kPropertyNames = {"FileName", "Size", "Date", "Time", "Blank"};

std::string cellText(const DroppedFile& file, FileProperty property, const FileSetupChoice& choice, bool oneFile)
{
    switch (property) {
    case FileProperty::FileName: {
        if (choice.url.empty())
            return file.name;
        // The link name replaces the shown text only when one file is dropped; the href always
        // joins the url and the real file name.
        const std::string& text = oneFile && !choice.linkName.empty() ? choice.linkName : file.name;
        return "<A HREF=\"" + choice.url + file.name + "\">" + text + "</A>";
    }
    case FileProperty::Size:
        return file.size;
    case FileProperty::Date:
        return file.date;
    case FileProperty::Time:
        return file.time;
    case FileProperty::Blank:
        return {};
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace

const char* propertyName(FileProperty property)
{
    return kPropertyNames[static_cast<std::size_t>(property)];
}

std::optional<FileProperty> propertyNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i) {
        if (name == kPropertyNames[i])
            return static_cast<FileProperty>(i);
    }
    return std::nullopt;
}

void dropFiles(TableGrid& grid, CellPos topLeft, const std::vector<DroppedFile>& files, const FileSetupChoice& choice)
{
    assert(topLeft.col >= 1 && topLeft.row >= 1 && "files are dropped on data cells");
    const bool oneFile = files.size() == 1;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const int row = topLeft.row + static_cast<int>(k);
        // A count of row + 1 makes index row exist, since the counts include index 0; three files
        // dropped at row 2 leave at least 5 rows.
        if (grid.rowCount() < row + 1)
            grid.setRowCount(row + 1);
        for (std::size_t i = 0; i < choice.columns.size(); ++i) {
            const int col = topLeft.col + static_cast<int>(i);
            if (grid.colCount() < col + 1)
                grid.setColCount(col + 1);
            grid.setText(col, row, cellText(files[k], choice.columns[i], choice, oneFile));
        }
    }
}

} // namespace tablebuilder
