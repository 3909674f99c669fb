/*
 * Builds the auto-save path from the document's name and writes the document's lines there on each
 * timer tick, showing an error dialog when the write fails.
 */
#include "tablebuilder/logic/AutoSaver.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/DialogService.h"

#include <filesystem>
#include <system_error>

namespace tablebuilder {

namespace {

constexpr const char* kAutoSaveFolder = "AutoSave";

} // namespace

std::string autoSaveName(const std::string& location, const std::string& documentName)
{
    std::string name = platform::extractFileName(documentName);
    // Only the part before the first dot is kept, so "report.v2.html" gives "report". location is
    // prefixed as it is, so it must end with a separator.
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    return location + kAutoSaveFolder + "/" + name + ".ASV";
}

AutoSaver::AutoSaver(platform::DialogService& dialogs)
    : m_dialogs(dialogs)
{
}

void AutoSaver::AutoSaveTimerOnTimer(const std::string& location, const std::string& documentName,
                                     const std::function<std::vector<std::string>()>& lines,
                                     const platform::TextFormat& format)
{
    if (m_reporting)
        return;
    const std::string name = autoSaveName(location, documentName);
    std::error_code ignored;
    // A folder that cannot be made is not reported here; the write that follows then fails and
    // reports instead.
    std::filesystem::create_directories(std::filesystem::path(name).parent_path(), ignored);
    // lines is called only here, after the early return, so a tick during a report never builds
    // the text.
    const platform::WriteResult written =
        platform::writeFileAtomic(name, platform::encodeText(platform::joinLines(lines()), format));
    if (written)
        return;
    m_reporting = true;
    m_dialogs.error("Cellforge", "Cannot write \"" + name + "\": " + written.error);
    m_reporting = false;
}

} // namespace tablebuilder
