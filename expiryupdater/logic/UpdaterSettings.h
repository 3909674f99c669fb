#pragma once
// The program's settings in the per-user registry store, with their defaults.

#include <string>

namespace platform {
class RegistryStore;
}

namespace expiryupdater {

struct UpdaterSettings {
    static constexpr const char* kKey = "Software\\Corvalle Systems\\Zemba Plus\\Settings";

    int IncludeSub = 1;
    int DoLog = 1;
    int AutoRep = 0;
    int NewDays = 30;
    int NewLines = 1;
    // Empty when no folder has been stored yet.
    std::string LastDir;

    // Every value from the store, or its default where it is missing or unreadable.
    static UpdaterSettings load(const platform::RegistryStore& store);
};

} // namespace expiryupdater
