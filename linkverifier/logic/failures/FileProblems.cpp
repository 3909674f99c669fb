/*
 * Tells the user through the dialog service about a file that could not be written or read, at
 * most once per program run for each kind, with one flag per kind. writeFailureReport wraps
 * cannotWrite in a callback for writers that report through their owner.
 */
#include "linkverifier/logic/failures/FileProblems.h"

#include "platform/ui/DialogService.h"

namespace linkverifier {

namespace {

constexpr const char* kCaption = "Sitepatrol";

} // namespace

FileProblems::FileProblems(platform::DialogService& dialogs)
    : m_dialogs(dialogs)
{
}

void FileProblems::cannotWrite(const std::filesystem::path& file, const std::string& reason)
{
    if (m_writeReported)
        return;
    // Set before the box goes up, so every later call returns at once, whatever the file or
    // reason.
    m_writeReported = true;
    m_dialogs.error(kCaption,
                    "Could not save " + file.string() + ": " + reason + ".\r\n" + "Check that the folder "
                        + file.parent_path().string() + " can be written. Sitepatrol will not say this again.");
}

WriteFailureReport FileProblems::writeFailureReport()
{
    // The callback holds this, so it must not be called after this object is gone.
    return [this](const std::filesystem::path& file, const std::string& reason) { cannotWrite(file, reason); };
}

void FileProblems::cannotRead(const std::filesystem::path& file)
{
    if (m_readReported)
        return;
    m_readReported = true;
    m_dialogs.error(kCaption,
                    "Could not read " + file.string() + ".\r\n"
                        + "Sitepatrol leaves the file as it is and does not save over it.");
}

} // namespace linkverifier
