#pragma once
// The temporary copies of the document that the "Preview" sheet shows.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DialogService;
}

namespace tablebuilder {

constexpr const char* kPreviewCaption = "Preview";

// A copy "Temp" + N + ".$$$" in the program folder lives while the Preview sheet is shown: it is
// written with the editor's text, saved or not, when the sheet is entered and deleted when
// the sheet is left and at close. It does not show the copy; the window does.
class PreviewCopies {
public:
    PreviewCopies(std::filesystem::path location, platform::DialogService& dialogs);

    // The copy being shown, or "" when there is none.
    const std::string& PreviewFile() const { return m_previewFile; }
    // The caption of the sheet that was active before the latest change of sheet.
    const std::string& LastPageCaption() const { return m_lastPageCaption; }

    // Another sheet was chosen: the copy goes when the sheet left was the Preview sheet.
    void leaveSheet();
    // "Would you like to Export ...?": true for Yes.
    bool askExport();
    // Writes the lines, each ended by CR LF, to the lowest free "Temp" + N + ".$$$"; gives its
    // path, or nothing after telling the user why it could not be written.
    std::optional<std::filesystem::path> writeCopy(const std::vector<std::string>& lines);
    // Ends the change of sheet.
    void enteredSheet(const std::string& caption) { m_lastPageCaption = caption; }
    // At close: the copy goes if there is one.
    void deleteCopy();

    // The lowest N from 1 up for which the copy does not exist yet.
    std::filesystem::path freeCopyName() const;

private:
    std::filesystem::path m_location;
    platform::DialogService& m_dialogs;
    std::string m_previewFile;
    std::string m_lastPageCaption;
};

} // namespace tablebuilder
