/*
 * Resolves per-user folders from environment variables. The order is KIT_HOME, then the XDG
 * variables, then the home folder, and each folder is created before its path is returned.
 */
#include "platform/ui/ProgramFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one are treated alike.
    return value ? std::string(value) : std::string();
}

std::filesystem::path ensured(const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code overload keeps a failed creation from throwing, and the path is returned
    // regardless.
    std::filesystem::create_directories(folder, error);
    return folder;
}

} // namespace

std::filesystem::path homeFolder()
{
    const std::string home = environment("HOME");
    if (!home.empty())
        return home;
    // With HOME empty or unset, the password database entry for the current user is used, and the
    // temporary folder is the last resort.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path programFolder(const std::string& program)
{
    const std::string kitHome = environment(kHomeVariable);
    if (!kitHome.empty())
        return ensured(std::filesystem::path(kitHome) / program);
    const std::string dataHome = environment("XDG_DATA_HOME");
    if (!dataHome.empty())
        return ensured(std::filesystem::path(dataHome) / program);
    return ensured(homeFolder() / ".local" / "share" / program);
}

std::filesystem::path configFolder()
{
    const std::string kitHome = environment(kHomeVariable);
    if (!kitHome.empty())
        return ensured(std::filesystem::path(kitHome) / "config");
    const std::string configHome = environment("XDG_CONFIG_HOME");
    if (!configHome.empty())
        return ensured(std::filesystem::path(configHome) / "webpagekit");
    return ensured(homeFolder() / ".config" / "webpagekit");
}

} // namespace platform
