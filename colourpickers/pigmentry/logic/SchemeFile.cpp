/*
 * Reads and writes the scheme file's text line by line. writeScheme writes the header, the created
 * line, a blank line, one "R,G,B" line per element colour and the quoted title. readScheme checks
 * the header's first field, then reads the colour lines from the fourth line and the title from
 * the ninth. Each line is cut into fields by splitFields, except the title, whose quotes may hold
 * commas.
 */
#include "colourpickers/pigmentry/logic/SchemeFile.h"

#include "platform/runtime/Lines.h"
#include "platform/runtime/Strings.h"

#include <charconv>
#include <vector>

namespace pigmentry {

namespace {

constexpr const char* kCreatedLine = "Created with the Orlisk Pigmentry version 2.2";
// Index of the first colour line. The header, the created line and the blank line come before it,
// so the colours take indexes 3 to 7.
constexpr std::size_t kFirstColourLine = 3;
constexpr std::size_t kTitleLine = 8;

// A line cut into its comma-separated fields, with blanks around a field and the quotes
// around a text field taken off. An empty line is one empty field.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(',', start);
        if (end == std::string::npos)
            end = line.size();
        std::string field = platform::trim(std::string_view(line).substr(start, end - start));
        // Only a field quoted at both ends loses its quotes; a lone quote stays in the field.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
        if (end == line.size())
            return fields;
        start = end + 1;
    }
}

// The title is a text field that may hold commas of its own inside its quotes.
std::string titleField(const std::string& line)
{
    const std::string field = platform::trimLeft(line);
    if (!field.empty() && field.front() == '"') {
        // The last quote closes the title, so "Sea, Sky" reads back as Sea, Sky and quotes inside
        // the title survive. With only the opening quote, the rest of the line is the title.
        const std::size_t closing = field.rfind('"');
        if (closing > 0)
            return field.substr(1, closing - 1);
        return field.substr(1);
    }
    return splitFields(field).front();
}

bool readChannel(const std::string& field, int& value)
{
    const char* end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, value);
    // The whole field must be a number in range: "12a", "256" and "-1" all fail.
    return result.ec == std::errc() && result.ptr == end && value >= 0 && value <= 255;
}

bool readColourLine(const std::string& line, Rgb& colour)
{
    const std::vector<std::string> fields = splitFields(line);
    // A trailing comma makes a fourth, empty field, so "1,2,3," is rejected.
    if (fields.size() != 3)
        return false;
    return readChannel(fields[0], colour.red) && readChannel(fields[1], colour.green)
        && readChannel(fields[2], colour.blue);
}

} // namespace

std::string writeScheme(const Scheme& scheme)
{
    std::vector<std::string> lines = {kSchemeHeader, kCreatedLine, ""};
    for (const Rgb& colour : scheme.colours)
        lines.push_back(std::to_string(colour.red) + "," + std::to_string(colour.green) + ","
                        + std::to_string(colour.blue));
    // The title is written between quotes as it stands; titleField reads up to the last quote, so
    // any quotes inside it come back.
    lines.push_back("\"" + scheme.title + "\"");
    return platform::joinLines(lines);
}

std::variant<Scheme, SchemeReadError> readScheme(std::string_view text)
{
    const std::vector<std::string> lines = platform::splitLines(text);
    // Only the first field of the first line is compared, with blanks and quotes removed. An empty
    // text gives no lines and is NotAScheme.
    if (lines.empty() || splitFields(lines.front()).front() != kSchemeHeader)
        return SchemeReadError::NotAScheme;
    // Nine lines are needed, indexes 0 to 8, before any colour line is read.
    if (lines.size() <= kTitleLine)
        return SchemeReadError::Damaged;
    Scheme scheme;
    for (std::size_t element = 0; element < scheme.colours.size(); ++element) {
        if (!readColourLine(lines[kFirstColourLine + element], scheme.colours[element]))
            return SchemeReadError::Damaged;
    }
    scheme.title = titleField(lines[kTitleLine]);
    return scheme;
}

} // namespace pigmentry
