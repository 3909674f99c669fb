/*
 * Reads and writes the program's [Options] section through platform::IniFile. readOptions starts
 * from the struct's defaults and replaces each one whose key the file holds; writePreferences
 * loads the file, sets four keys and saves it back whole.
 */
#include "tablebuilder/logic/CellforgeOptions.h"

#include "platform/profile/IniFile.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tablebuilder {

namespace {

constexpr const char* kSection = "Options";

int readInteger(const platform::IniFile& file, const char* key, int fallback)
{
    const auto text = file.value(kSection, key);
    if (!text)
        return fallback;
    // A key that is present but is not a number also gives the fallback, through strToIntDef.
    return platform::strToIntDef(*text, fallback);
}

bool readBoolean(const platform::IniFile& file, const char* key, bool fallback)
{
    // The fallback goes in as 1 or 0, and any non-zero value is true, so "2" reads as true.
    return readInteger(file, key, fallback ? 1 : 0) != 0;
}

} // namespace

CellforgeOptions readOptions(const std::filesystem::path& iniFile)
{
    CellforgeOptions options;
    const auto file = platform::IniFile::load(iniFile);
    if (!file)
        return options;
    options.AutoSave = std::max(0, readInteger(*file, "AutoSave", options.AutoSave));
    options.AutoSaveOption = readBoolean(*file, "AutoSaveOption", options.AutoSaveOption);
    options.SaveWarning = readBoolean(*file, "SaveWarning", options.SaveWarning);
    options.FileFilter = file->readString(kSection, "FileFilter", options.FileFilter);
    return options;
}

platform::WriteResult writePreferences(const std::filesystem::path& iniFile, const CellforgeOptions& options)
{
    auto file = platform::IniFile::load(iniFile);
    // When no file is loaded, nothing is written and the result carries the text for EACCES.
    if (!file)
        return {false, std::strerror(EACCES)};
    file->writeString(kSection, "AutoSave", platform::intToStr(options.AutoSave));
    file->writeString(kSection, "FileFilter", options.FileFilter);
    file->writeString(kSection, "AutoSaveOption", options.AutoSaveOption ? "1" : "0");
    file->writeString(kSection, "SaveWarning", options.SaveWarning ? "1" : "0");
    return file->save(iniFile);
}

} // namespace tablebuilder
