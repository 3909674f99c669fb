/*
 * Maps registry keys and typed values onto an IniFile: each key path becomes a section, and each
 * value a line whose text encodes its type. Every call loads the file afresh through current(),
 * and each write edits that copy and saves it at once, so only the file path is kept between
 * calls. Strings are stored quoted with backslash escapes, double words behind a dword: prefix,
 * and binary data as hex: followed by comma-separated byte pairs. readValue reverses these
 * encodings.
 */
#include "platform/profile/RegistryStore.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/ProgramFolder.h"

namespace platform {

namespace {

const char* const kIntegerPrefix = "dword:";
const char* const kBinaryPrefix = "hex:";
const char* const kRootPrefix = "HKEY_";

// A value outside the listed roots falls back to the current user's name.
const char* rootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
        return "HKEY_USERS";
    case RegistryRoot::CurrentConfig:
        return "HKEY_CURRENT_CONFIG";
    case RegistryRoot::DynData:
        return "HKEY_DYN_DATA";
    }
    return "HKEY_CURRENT_USER";
}

// The section of a key. The current user's keys keep the bare path they have always been
// stored under; one that itself begins like a root's name gets its root in front, so it
// cannot be taken for another root's key.
std::string sectionOf(RegistryRoot root, const std::string& key)
{
    // The prefix test ignores case. A current-user key hkey_local_machine\X becomes
    // HKEY_CURRENT_USER\hkey_local_machine\X, a different section from the local-machine key
    // HKEY_LOCAL_MACHINE\X.
    if (root == RegistryRoot::CurrentUser && !startsWith(upperCase(key), kRootPrefix))
        return key;
    return std::string(rootName(root)) + "\\" + key;
}

std::string hexBytes(std::string_view bytes)
{
    // Each byte is asked of intToHex with width 2 and then lower-cased, with a comma between
    // bytes. An empty value gives just the prefix.
    std::string out = kBinaryPrefix;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            out += ',';
        out += lowerCase(intToHex(static_cast<unsigned char>(bytes[i]), 2));
    }
    return out;
}

std::optional<std::string> bytesOfHex(std::string_view text)
{
    // Splits on commas. Each part must be non-empty, at most two characters, and accepted by
    // strToInt with $ in front; otherwise the whole value is rejected. A leading comma or two
    // commas in a row therefore fail, a single trailing comma ends the loop, and empty text gives
    // zero bytes.
    std::string bytes;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const auto value = strToInt("$" + std::string(part));
        if (part.empty() || part.size() > 2 || !value)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*value));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return bytes;
}

std::string escaped(const std::string& value)
{
    std::string out;
    // Backslash, CR and LF become two-character escapes so the value stays on one line of the
    // file. The backslash is doubled so that unescaped can tell an escaped line break from a
    // literal backslash followed by n.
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
        // A lone backslash at the very end is kept as is. Any other escaped character stands for
        // itself, so a doubled backslash gives one backslash and \x gives x.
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
    // When load gives nothing, because the file exists but cannot be read, an empty IniFile is
    // used for reads and writes alike.
    return file ? std::move(*file) : IniFile();
}

std::optional<std::string> RegistryStore::readString(const std::string& key, const std::string& name) const
{
    const auto value = readValue(RegistryRoot::CurrentUser, key, name);
    if (!value || value->type == RegistryType::Binary)
        return std::nullopt;
    // A double word reads back as the text intToStr gives for it, while a binary value never reads
    // as a string.
    return value->type == RegistryType::DWord ? intToStr(value->number) : value->data;
}

std::optional<std::int32_t> RegistryStore::readInt(const std::string& key, const std::string& name) const
{
    const auto value = readValue(RegistryRoot::CurrentUser, key, name);
    if (!value || value->type != RegistryType::DWord)
        return std::nullopt;
    return value->number;
}

std::string RegistryStore::readString(const std::string& key, const std::string& name,
                                      const std::string& fallback) const
{
    return readString(key, name).value_or(fallback);
}

std::int32_t RegistryStore::readInt(const std::string& key, const std::string& name, std::int32_t fallback) const
{
    return readInt(key, name).value_or(fallback);
}

WriteResult RegistryStore::writeString(const std::string& key, const std::string& name, const std::string& value)
{
    return writeValue(RegistryRoot::CurrentUser, key, name, {RegistryType::String, value, 0});
}

WriteResult RegistryStore::writeInt(const std::string& key, const std::string& name, std::int32_t value)
{
    return writeValue(RegistryRoot::CurrentUser, key, name, {RegistryType::DWord, {}, value});
}

WriteResult RegistryStore::deleteValue(const std::string& key, const std::string& name)
{
    IniFile file = current();
    // Deleting a value that is not there reports success without saving the file.
    if (!file.removeKey(sectionOf(RegistryRoot::CurrentUser, key), name))
        return {true, {}};
    return file.save(m_file);
}

bool RegistryStore::keyExists(RegistryRoot root, const std::string& key) const
{
    return current().hasSection(sectionOf(root, key));
}

WriteResult RegistryStore::createKey(RegistryRoot root, const std::string& key)
{
    IniFile file = current();
    const std::string section = sectionOf(root, key);
    // An existing key reports success without saving the file.
    if (file.hasSection(section))
        return {true, {}};
    file.addSection(section);
    return file.save(m_file);
}

std::optional<RegistryValue> RegistryStore::readValue(RegistryRoot root, const std::string& key,
                                                      const std::string& name) const
{
    // rawValue keeps the quotes and blanks, so the type is decided here from the exact text after
    // the =.
    const auto raw = current().rawValue(sectionOf(root, key), name);
    if (!raw)
        return std::nullopt;
    RegistryValue value;
    // Example: dword:42 gives DWord 42. A dword: prefix followed by text strToInt rejects makes
    // the value read as missing.
    if (startsWith(*raw, kIntegerPrefix)) {
        const auto number = strToInt(raw->substr(std::char_traits<char>::length(kIntegerPrefix)));
        if (!number)
            return std::nullopt;
        value.type = RegistryType::DWord;
        value.number = *number;
        return value;
    }
    if (startsWith(*raw, kBinaryPrefix)) {
        auto bytes = bytesOfHex(std::string_view(*raw).substr(std::char_traits<char>::length(kBinaryPrefix)));
        if (!bytes)
            return std::nullopt;
        value.type = RegistryType::Binary;
        value.data = std::move(*bytes);
        return value;
    }
    // Quotes are stripped only when both ends have one. An unquoted line is unescaped as it
    // stands, with any blanks after the = kept.
    if (raw->size() >= 2 && raw->front() == '"' && raw->back() == '"')
        value.data = unescaped(raw->substr(1, raw->size() - 2));
    else
        value.data = unescaped(*raw);
    return value;
}

WriteResult RegistryStore::writeValue(RegistryRoot root, const std::string& key, const std::string& name,
                                      const RegistryValue& value)
{
    IniFile file = current();
    std::string text;
    switch (value.type) {
    case RegistryType::String:
        // Strings are always quoted, so a string that begins with dword: or hex: still reads back
        // as a string, and leading or trailing blanks survive.
        text = "\"" + escaped(value.data) + "\"";
        break;
    case RegistryType::DWord:
        text = kIntegerPrefix + intToStr(value.number);
        break;
    case RegistryType::Binary:
        text = hexBytes(value.data);
        break;
    }
    // The value's name is used as the INI key, so value names are also trimmed and matched without
    // regard to case.
    file.writeString(sectionOf(root, key), name, text);
    return file.save(m_file);
}

} // namespace platform
