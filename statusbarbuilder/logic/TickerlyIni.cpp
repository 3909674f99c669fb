/*
 * Keeps one parsed copy of the INI file named by the context's IniFile and checks it against that
 * path and the file's modification time before each access. A new IniFile or an outside edit
 * therefore causes a reload. A write marks the copy dirty and goes to disk at once unless a batch
 * is open; endBatch then writes once. Each public access does nothing, or returns empty, while
 * IniFile is empty.
 */
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "statusbarbuilder/logic/ProgramContext.h"

#include <system_error>

namespace statusbarbuilder {

namespace {

std::filesystem::file_time_type modificationTime(const std::string& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(std::filesystem::path(path), error);
    // A missing file and an unreadable time both give the zero time, so they compare equal.
    return error ? std::filesystem::file_time_type{} : time;
}

} // namespace

TickerlyIni::TickerlyIni(ProgramContext& context)
    : m_context(context)
{
}

void TickerlyIni::loadCurrent()
{
    const std::string& path = m_context.IniFile;
    // Inside a batch the time is not checked. A reload would replace the copy and lose the writes
    // still held in memory.
    if (m_inBatch && m_loaded && path == m_loadedPath)
        return;
    const auto time = modificationTime(path);
    if (m_loaded && path == m_loadedPath && time == m_loadedTime)
        return;
    // A file that cannot be read reads as empty, as a missing one does.
    m_file = platform::IniFile::load(std::filesystem::path(path)).value_or(platform::IniFile());
    m_loadedPath = path;
    m_loadedTime = time;
    m_loaded = true;
    // A freshly read copy holds nothing unsaved.
    m_dirty = false;
}

std::string TickerlyIni::ReadIni(const std::string& section, const std::string& key)
{
    if (m_context.IniFile.empty())
        return "";
    loadCurrent();
    std::string value = m_file.readString(section, key);
    // A 300-character value comes back as its first 249 characters.
    if (value.size() > kMaximumValueLength)
        value.resize(kMaximumValueLength);
    return value;
}

std::optional<std::string> TickerlyIni::readValue(const std::string& section, const std::string& key)
{
    if (m_context.IniFile.empty())
        return std::nullopt;
    loadCurrent();
    return m_file.value(section, key);
}

bool TickerlyIni::hasSection(const std::string& section)
{
    if (m_context.IniFile.empty())
        return false;
    loadCurrent();
    return m_file.hasSection(section);
}

void TickerlyIni::WriteIni(const std::string& section, const std::string& key, const std::string& value)
{
    if (m_context.IniFile.empty())
        return;
    loadCurrent();
    m_file.writeString(section, key, value);
    m_dirty = true;
    if (!m_inBatch)
        writeThrough();
}

void TickerlyIni::beginBatch()
{
    loadCurrent();
    m_inBatch = true;
}

platform::WriteResult TickerlyIni::endBatch()
{
    // The batch closes even when nothing was written, and a clean copy counts as success without
    // touching the disk.
    m_inBatch = false;
    if (!m_dirty)
        return {true, {}};
    return writeThrough();
}

void TickerlyIni::startEmptyFile()
{
    m_file = platform::IniFile();
    m_loadedPath = m_context.IniFile;
    // With a zero time the empty copy survives loadCurrent only while the file is missing, since
    // its time also reads as zero, or while a batch is open.
    m_loadedTime = {};
    m_loaded = true;
    m_dirty = true;
}

platform::WriteResult TickerlyIni::writeThrough()
{
    // Saves to m_loadedPath, which loadCurrent has just made equal to IniFile.
    platform::WriteResult result = m_file.save(std::filesystem::path(m_loadedPath));
    m_dirty = false;
    if (result)
        m_loadedTime = modificationTime(m_loadedPath);
    else
        m_loaded = false; // read the file as it really is next time
    return result;
}

} // namespace statusbarbuilder
