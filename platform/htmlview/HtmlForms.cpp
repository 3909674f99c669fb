#include "platform/htmlview/HtmlForms.h"

#include "platform/runtime/Strings.h"

namespace platform {

namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The value of attribute `name` (upper case) inside one tag; `upperTag` is the tag upper-cased,
// `tag` as written.
std::string attributeValue(std::string_view tag, std::string_view upperTag, std::string_view name)
{
    std::size_t at = 0;
    while ((at = upperTag.find(name, at)) != std::string_view::npos) {
        const bool startsName = at > 0 && !isNameCharacter(upperTag[at - 1]);
        std::size_t next = at + name.size();
        at = next;
        if (!startsName)
            continue;
        while (next < tag.size() && isBlank(tag[next]))
            ++next;
        if (next >= tag.size() || tag[next] != '=')
            continue;
        ++next;
        while (next < tag.size() && isBlank(tag[next]))
            ++next;
        if (next < tag.size() && (tag[next] == '"' || tag[next] == '\'')) {
            const char quote = tag[next];
            const auto close = tag.find(quote, next + 1);
            return std::string(tag.substr(next + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                    : close - next - 1));
        }
        std::size_t end = next;
        while (end < tag.size() && !isBlank(tag[end]) && tag[end] != '>')
            ++end;
        return std::string(tag.substr(next, end - next));
    }
    return {};
}

bool isTagNamed(std::string_view upper, std::size_t at, std::string_view name)
{
    const std::size_t after = at + name.size();
    return upper.compare(at, name.size(), name) == 0 && (after >= upper.size() || !isNameCharacter(upper[after]));
}

} // namespace

std::vector<HtmlForm> findForms(std::string_view html)
{
    const std::string upper = upperCase(html);
    std::vector<HtmlForm> forms;
    std::size_t at = 0;
    while ((at = upper.find("<FORM", at)) != std::string::npos) {
        const std::size_t after = at + 5;
        if (after < upper.size() && isNameCharacter(upper[after])) {
            at = after;
            continue;
        }
        const std::size_t close = upper.find('>', after);
        const std::size_t end = close == std::string::npos ? upper.size() : close;
        const std::string_view tag = html.substr(at, end - at);
        const std::string_view upperTag = std::string_view(upper).substr(at, end - at);
        forms.push_back({attributeValue(tag, upperTag, "METHOD"), attributeValue(tag, upperTag, "ACTION")});
        at = end;
    }
    return forms;
}

ButtonedHtml withSubmitButtons(std::string_view html)
{
    const std::string upper = upperCase(html);
    ButtonedHtml result;
    result.html.reserve(html.size());
    std::size_t copied = 0;
    std::size_t formCount = 0;
    std::size_t at = 0;
    while ((at = upper.find('<', at)) != std::string::npos) {
        if (isTagNamed(upper, at, "<FORM")) {
            ++formCount;
            at += 5;
            continue;
        }
        if (formCount == 0 || !isTagNamed(upper, at, "<INPUT")) {
            ++at;
            continue;
        }
        const std::size_t close = upper.find('>', at);
        const std::size_t end = close == std::string::npos ? upper.size() : close + 1;
        const std::string_view tag = html.substr(at, end - at);
        const std::string_view upperTag = std::string_view(upper).substr(at, end - at);
        if (upperCase(attributeValue(tag, upperTag, "TYPE")) == "SUBMIT") {
            result.html.append(html.substr(copied, at - copied));
            // The zero-width space makes the place text, which after a heading or a paragraph
            // starts a line of its own as the button's caption did, where a picture alone would
            // join the heading's line.
            result.html += "&#8203;<img src=\"" + std::string(kSubmitButtonPrefix)
                + std::to_string(result.buttons.size()) + "\">";
            const std::string value = attributeValue(tag, upperTag, "VALUE");
            result.buttons.push_back({formCount - 1, value.empty() ? std::string("Submit") : value});
            copied = end;
        }
        at = end;
    }
    result.html.append(html.substr(copied));
    return result;
}

} // namespace platform
