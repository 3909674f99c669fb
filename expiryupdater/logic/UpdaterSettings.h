#pragma once
// The program's settings in the per-user registry store, with their defaults.

#include <string>

namespace platform {
class RegistryStore;
}

namespace expiryupdater {

// What each setting is where the store has none. The engine, the dialog's members and the
// options sheet's values start from these too, so that one change serves them all.
inline constexpr int kDefaultIncludeSub = 1;
inline constexpr int kDefaultDoLog = 1;
inline constexpr int kDefaultAutoRep = 0;
inline constexpr int kDefaultNewDays = 30;
inline constexpr int kDefaultNewLines = 1;

struct UpdaterSettings {
    static constexpr const char* kKey = "Software\\Corvalle Systems\\Zemba Plus\\Settings";

    int IncludeSub = kDefaultIncludeSub;
    int DoLog = kDefaultDoLog;
    int AutoRep = kDefaultAutoRep;
    int NewDays = kDefaultNewDays;
    int NewLines = kDefaultNewLines;
    // Empty when no folder has been stored yet.
    std::string LastDir;

    // Every value from the store, or its default where it is missing or unreadable.
    static UpdaterSettings load(const platform::RegistryStore& store);
};

} // namespace expiryupdater
