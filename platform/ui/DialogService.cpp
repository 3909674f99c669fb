/*
 * The shorthand boxes all go through message(), each with an OK button, and ask() adds a
 * caller-chosen set of buttons. parseFilterString turns a Windows filter string into description
 * and pattern pairs.
 */
#include "platform/ui/DialogService.h"

#include "platform/runtime/Strings.h"

namespace platform {

void DialogService::inform(const std::string& caption, const std::string& text)
{
    // With no default answer given, Enter presses the first button.
    message({MessageKind::Information, caption, text, Buttons::Ok, std::nullopt});
}

void DialogService::warn(const std::string& caption, const std::string& text)
{
    message({MessageKind::Warning, caption, text, Buttons::Ok, std::nullopt});
}

void DialogService::error(const std::string& caption, const std::string& text)
{
    message({MessageKind::Error, caption, text, Buttons::Ok, std::nullopt});
}

Answer DialogService::ask(MessageKind kind, const std::string& caption, const std::string& text, Buttons buttons)
{
    return message({kind, caption, text, buttons, std::nullopt});
}

std::vector<FileFilter> parseFilterString(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs while start <= size, so a trailing bar still yields an empty final part:
    // "A|*.a|" gives three parts.
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        const auto end = bar == std::string::npos ? filter.size() : bar;
        parts.push_back(filter.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    // Parts are taken in pairs, and an odd final description is dropped: "A|*.a|B" gives one
    // filter.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry;
        entry.description = parts[i];
        std::size_t from = 0;
        const std::string& patterns = parts[i + 1];
        while (from <= patterns.size()) {
            // Some programs write their pattern lists with commas.
            const auto semicolon = patterns.find_first_of(";,", from);
            const auto end = semicolon == std::string::npos ? patterns.size() : semicolon;
            // Pieces are trimmed, and empty ones are skipped, so "*.txt; ;" yields only "*.txt".
            std::string pattern = trim(patterns.substr(from, end - from));
            if (!pattern.empty())
                entry.patterns.push_back(pattern);
            if (semicolon == std::string::npos)
                break;
            from = semicolon + 1;
        }
        // A filter whose pattern list is empty is still kept.
        filters.push_back(entry);
    }
    return filters;
}

} // namespace platform
