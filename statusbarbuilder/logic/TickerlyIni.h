#pragma once
// ReadIni and WriteIni: the program's one way into its settings file and its message documents.

#include "statusbarbuilder/logic/IniKeys.h"

#include "platform/profile/IniFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace statusbarbuilder {

struct ProgramContext;

// Reads and writes single keys of the INI file that the context's IniFile names, with the
// profile rules the program relies on: at most 249 characters come back, blanks around a value
// and one pair of enclosing quotes are dropped, names match without regard to case, and missing
// sections and keys are created while the rest of the file is kept.
//
// The file is kept parsed in memory. A write goes through to disk at once, except inside a
// batch, which writes once when it ends; so saving a document of n messages is linear in n.
// Reading or writing never reports a failure to the user, but a batch tells its caller whether
// its one write worked.
class TickerlyIni {
public:
    // The longest value ReadIni returns.
    static constexpr std::size_t kMaximumValueLength = 249;

    explicit TickerlyIni(ProgramContext& context);

    std::string ReadIni(const std::string& section, const std::string& key);
    void WriteIni(const std::string& section, const std::string& key, const std::string& value);

    // The whole value with the same rules but no length limit; nothing when the key is missing.
    // Message documents read their texts with it, so that long messages come back whole.
    std::optional<std::string> readValue(const std::string& section, const std::string& key);
    bool hasSection(const std::string& section);

    // The same for the values named in IniKeys.h.
    std::string ReadIni(const IniKey& key) { return ReadIni(key.section, key.key); }
    std::string ReadIni(const NumberedIniKeys& keys, std::size_t number)
    {
        return ReadIni(keys.section, keys.key(number));
    }
    void WriteIni(const IniKey& key, const std::string& value) { WriteIni(key.section, key.key, value); }
    void WriteIni(const NumberedIniKeys& keys, std::size_t number, const std::string& value)
    {
        WriteIni(keys.section, keys.key(number), value);
    }
    std::optional<std::string> readValue(const IniKey& key) { return readValue(key.section, key.key); }
    std::optional<std::string> readValue(const NumberedIniKeys& keys, std::size_t number)
    {
        return readValue(keys.section, keys.key(number));
    }

    // Writes are held in memory from here until endBatch, which writes the file once.
    void beginBatch();
    // Whether the one write worked; nothing to write counts as success.
    platform::WriteResult endBatch();

    // Starts the current file over as an empty one, in memory; the next write creates it.
    void startEmptyFile();

private:
    // Makes the in-memory copy that of the current IniFile, reading it again when it changed.
    void loadCurrent();
    platform::WriteResult writeThrough();

    ProgramContext& m_context;
    platform::IniFile m_file;
    std::string m_loadedPath;
    std::filesystem::file_time_type m_loadedTime{};
    bool m_loaded = false;
    bool m_inBatch = false;
    bool m_dirty = false;
};

} // namespace statusbarbuilder
