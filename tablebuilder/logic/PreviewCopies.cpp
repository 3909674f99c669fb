/*
 * Keeps the one temporary copy the Preview sheet shows, with its path held in m_previewFile.
 * writeCopy records the file it wrote under the first free Temp name, and leaveSheet and
 * deleteCopy remove that file and clear the path. leaveSheet tests the caption that enteredSheet
 * stored last, so it must run before enteredSheet records the new sheet.
 */
#include "tablebuilder/logic/PreviewCopies.h"

#include "platform/runtime/Files.h"
#include "platform/ui/DialogService.h"

namespace tablebuilder {

PreviewCopies::PreviewCopies(std::filesystem::path location, platform::DialogService& dialogs)
    : m_location(std::move(location))
    , m_dialogs(dialogs)
{
}

void PreviewCopies::leaveSheet()
{
    if (m_lastPageCaption == kPreviewCaption)
        deleteCopy();
}

bool PreviewCopies::askExport()
{
    return m_dialogs.ask(platform::MessageKind::Information, "Information",
                         "Would you like to Export the Information in the Table Builder to the "
                         "Open File which will be Previewed?")
        == platform::Answer::Yes;
}

std::filesystem::path PreviewCopies::freeCopyName() const
{
    // With Temp1 and Temp2 present the search returns Temp3, and a number freed by deleteCopy is
    // taken again on the next write.
    for (unsigned long long n = 1;; ++n) {
        auto path = m_location / ("Temp" + std::to_string(n) + ".$$$");
        // A folder that cannot be looked into ends the search; the write then says why.
        std::error_code error;
        if (!std::filesystem::exists(path, error) || error)
            return path;
    }
}

std::optional<std::filesystem::path> PreviewCopies::writeCopy(const std::vector<std::string>& lines)
{
    auto path = freeCopyName();
    const auto written = platform::writeLines(path, lines);
    if (!written) {
        m_dialogs.error("Error", "Could not write " + path.string() + ": " + written.error);
        return std::nullopt;
    }
    m_previewFile = path.string();
    return path;
}

void PreviewCopies::deleteCopy()
{
    // Nothing recorded means nothing to delete; a failed remove is ignored and the path is
    // forgotten anyway.
    if (m_previewFile.empty())
        return;
    std::error_code error;
    std::filesystem::remove(m_previewFile, error);
    m_previewFile.clear();
}

} // namespace tablebuilder
