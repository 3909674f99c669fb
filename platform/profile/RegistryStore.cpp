#include "platform/profile/RegistryStore.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/ProgramFolder.h"

namespace platform {

namespace {

const char* const kIntegerPrefix = "dword:";

std::string escaped(const std::string& value)
{
    std::string out;
    out.reserve(value.size() + 2);
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out.push_back(c);
    }
    return out;
}

std::string unescaped(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out.push_back(value[i]);
            continue;
        }
        const char next = value[++i];
        out.push_back(next == 'r' ? '\r' : next == 'n' ? '\n' : next);
    }
    return out;
}

} // namespace

RegistryStore::RegistryStore()
    : m_file(configFolder() / "registry.ini")
{
}

RegistryStore::RegistryStore(std::filesystem::path file)
    : m_file(std::move(file))
{
}

IniFile RegistryStore::current() const
{
    auto file = IniFile::load(m_file);
    return file ? std::move(*file) : IniFile();
}

std::optional<std::string> RegistryStore::readString(const std::string& key, const std::string& name) const
{
    auto raw = current().rawValue(key, name);
    if (!raw)
        return std::nullopt;
    if (raw->rfind(kIntegerPrefix, 0) == 0)
        return raw->substr(std::char_traits<char>::length(kIntegerPrefix));
    if (raw->size() >= 2 && raw->front() == '"' && raw->back() == '"')
        return unescaped(raw->substr(1, raw->size() - 2));
    return unescaped(*raw);
}

std::optional<std::int32_t> RegistryStore::readInt(const std::string& key, const std::string& name) const
{
    auto raw = current().rawValue(key, name);
    if (!raw || raw->rfind(kIntegerPrefix, 0) != 0)
        return std::nullopt;
    return strToInt(raw->substr(std::char_traits<char>::length(kIntegerPrefix)));
}

std::string RegistryStore::readString(const std::string& key, const std::string& name, const std::string& fallback) const
{
    return readString(key, name).value_or(fallback);
}

std::int32_t RegistryStore::readInt(const std::string& key, const std::string& name, std::int32_t fallback) const
{
    return readInt(key, name).value_or(fallback);
}

WriteResult RegistryStore::writeString(const std::string& key, const std::string& name, const std::string& value)
{
    IniFile file = current();
    file.writeString(key, name, "\"" + escaped(value) + "\"");
    return file.save(m_file);
}

WriteResult RegistryStore::writeInt(const std::string& key, const std::string& name, std::int32_t value)
{
    IniFile file = current();
    file.writeString(key, name, kIntegerPrefix + intToStr(value));
    return file.save(m_file);
}

WriteResult RegistryStore::deleteValue(const std::string& key, const std::string& name)
{
    IniFile file = current();
    if (!file.removeKey(key, name))
        return {true, {}};
    return file.save(m_file);
}

} // namespace platform
