#pragma once
// Tells the user, once in a program run, that a file the verifier keeps could not be written, and
// once that one could not be read: a folder that cannot be written would otherwise bring up the
// same box for every result page and list.

#include "linkverifier/logic/values/RunningList.h"

#include <filesystem>
#include <string>

namespace platform {
class DialogService;
}

namespace linkverifier {

class FileProblems {
public:
    explicit FileProblems(platform::DialogService& dialogs);

    void cannotWrite(const std::filesystem::path& file, const std::string& reason);
    // cannotWrite, for the writers below this one that report through their owner.
    WriteFailureReport writeFailureReport();
    // The file exists but could not be read; it is left as it is.
    void cannotRead(const std::filesystem::path& file);

    bool writeReported() const { return m_writeReported; }

private:
    platform::DialogService& m_dialogs;
    bool m_writeReported = false;
    bool m_readReported = false;
};

} // namespace linkverifier
