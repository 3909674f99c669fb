#pragma once
// The settings file "CellforgeOpt.ini" in the program folder: its [Options] the program keeps.

#include "platform/runtime/Files.h"

#include <filesystem>
#include <string>

namespace tablebuilder {

inline constexpr const char* kOptionsFileName = "CellforgeOpt.ini";
inline constexpr int kDefaultAutoSaveInterval = 600000;

struct CellforgeOptions {
    // Milliseconds between auto-saves; 0 turns auto-save off.
    int AutoSave = kDefaultAutoSaveInterval;
    bool AutoSaveOption = true;
    bool SaveWarning = false;
    // The file list's mask.
    std::string FileFilter = "*.*";
};

// Missing files and keys give the defaults, and so do values that are no number; a negative
// interval is 0. Booleans are integers, 0 being false.
CellforgeOptions readOptions(const std::filesystem::path& iniFile);

// Writes what the Preferences dialog sets, in its order: "AutoSave", "FileFilter",
// "AutoSaveOption", "SaveWarning", booleans as "1" or "0". The file's other lines stay; a file
// that exists but cannot be read is not replaced.
platform::WriteResult writePreferences(const std::filesystem::path& iniFile, const CellforgeOptions& options);

} // namespace tablebuilder
