/*
 * Holds the helpers the verifier's tests share: a file existence check, whole-file reads, joining
 * lines with CR LF and the default settings text. It also holds SocketUnit. Its constructor points
 * the platform's module loader at a folder and starts the socket unit on its own pump and clock.
 * Its destructor undoes both in reverse.
 */
#include "TestSupport.h"

#include "platform/msgwindow/MessageWindow.h"
#include "platform/wsock32/DllLoader.h"
#include "socketclient/logic/SockUnit.h"

#include <fstream>
#include <iterator>
#include <random>

namespace linkverifier::testing {

namespace {

std::filesystem::path uniqueFolder(const std::string& prefix)
{
    std::random_device random;
    // Two random numbers are appended to make a clash between tests unlikely. The folder is only
    // named here; the caller creates it.
    return std::filesystem::temp_directory_path() / (prefix + std::to_string(random()) + std::to_string(random()));
}

} // namespace

// Every line, the last included, ends in CR LF.
const char* const kDefaultSettingsFile = "[LINKS]\r\n"
                                         "All=1\r\n"
                                         "Local=0\r\n"
                                         "Remote=0\r\n"
                                         "[DESKTOP]\r\n"
                                         "ToolBar=1\r\n"
                                         "Link=1\r\n"
                                         "Status=1\r\n"
                                         "Full Screen=0\r\n"
                                         "[INCLUDE]\r\n"
                                         "Moved=1\r\n"
                                         "E-Mail=1\r\n"
                                         "Images=1\r\n"
                                         "[STARTUP]\r\n"
                                         "PageList=0\r\n"
                                         "[NEWS SERVER]\r\n"
                                         "News=news\r\n"
                                         "[TIME OUT]\r\n"
                                         "TimeOut=60\r\n";

bool exists(const TempFolder& folder, const std::string& relative)
{
    std::error_code error;
    // With the error_code overload, a path that cannot be checked counts as absent instead of
    // throwing.
    return std::filesystem::exists(folder.path() / relative, error);
}

std::string readBytes(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, because the failed stream yields no
    // characters.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string joinedWithCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

SocketUnit::SocketUnit(bool withModule)
{
    // KIT_WSOCK32_MODULE is the module's path as the build defines it; the loader wants its
    // folder.
    std::filesystem::path folder = std::filesystem::path(KIT_WSOCK32_MODULE).parent_path();
    if (!withModule) {
        // Pointing the loader at a new, empty folder means the module cannot be found.
        m_emptyFolder = uniqueFolder("sitepatrol-no-module-");
        std::filesystem::create_directories(m_emptyFolder);
        folder = m_emptyFolder;
    }
    platform::setLibraryFolder(folder.string());
    // The services hold pointers to this object's pump and clock, so the destructor has to take
    // them out again.
    socketclient::SockServices services;
    services.pump = &pump;
    services.timeSource = &clock;
    socketclient::SockUnitInit(std::move(services));
}

SocketUnit::~SocketUnit()
{
    // Order matters: exit first, then handle the messages it posted, then start again with empty
    // services so no pointer to this object's members remains. Only then are the loader folder
    // restored and the empty folder removed.
    socketclient::SockUnitExit();
    platform::dispatchPostedMessages();
    socketclient::SockUnitInit({});
    platform::setLibraryFolder(std::filesystem::path(KIT_WSOCK32_MODULE).parent_path().string());
    if (!m_emptyFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(m_emptyFolder, error);
    }
}

} // namespace linkverifier::testing
