#pragma once
// What the verifier's tests share besides their folder: file helpers, golden texts and the
// socket unit on test services. Nothing here needs Qt, so the logic tests use it too.

#include "TempFolder.h"

#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace linkverifier::testing {

// Whether `relative` names a file or folder inside the test's folder.
bool exists(const TempFolder& folder, const std::string& relative);

std::string readBytes(const std::filesystem::path& file);

// "Sitepatrol.INI" as a default start and quit leave it.
extern const char* const kDefaultSettingsFile;

// The lines of a page as saving writes them: each one followed by CR LF.
std::string joinedWithCrLf(const std::vector<std::string>& lines);

// The socket unit started on a counting pump and a manual clock, with the socket module found
// where the build put it; torn down again at the end. Without the module no client can be made.
class SocketUnit {
public:
    explicit SocketUnit(bool withModule = true);
    ~SocketUnit();
    SocketUnit(const SocketUnit&) = delete;
    SocketUnit& operator=(const SocketUnit&) = delete;

    platform::CountingPump pump;
    platform::ManualTimeSource clock;

private:
    std::filesystem::path m_emptyFolder;
};

} // namespace linkverifier::testing
