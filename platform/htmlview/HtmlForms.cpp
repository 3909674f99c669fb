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
            return std::string(
                tag.substr(next + 1, close == std::string_view::npos ? std::string_view::npos : close - next - 1));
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

// Where a FORM tag stands: from its "<" up to its closing bracket (or the end of the text).
struct FormTag {
    std::size_t start = 0;
    std::size_t end = 0;
};

// Every FORM tag in document order. A tag runs to the first ">" after its name, so a "<FORM"
// inside its ACTION starts no other form.
std::vector<FormTag> formTags(std::string_view upper)
{
    std::vector<FormTag> tags;
    std::size_t at = 0;
    while ((at = upper.find("<FORM", at)) != std::string_view::npos) {
        if (!isTagNamed(upper, at, "<FORM")) {
            at += 5;
            continue;
        }
        const std::size_t close = upper.find('>', at + 5);
        const std::size_t end = close == std::string_view::npos ? upper.size() : close;
        tags.push_back({at, end});
        at = end;
    }
    return tags;
}

} // namespace

std::vector<HtmlForm> findForms(std::string_view html)
{
    const std::string upper = upperCase(html);
    std::vector<HtmlForm> forms;
    for (const FormTag& each : formTags(upper)) {
        const std::string_view tag = html.substr(each.start, each.end - each.start);
        const std::string_view upperTag = std::string_view(upper).substr(each.start, each.end - each.start);
        forms.push_back({attributeValue(tag, upperTag, "METHOD"), attributeValue(tag, upperTag, "ACTION")});
    }
    return forms;
}

ButtonedHtml withSubmitButtons(std::string_view html)
{
    const std::string upper = upperCase(html);
    ButtonedHtml result;
    result.html.reserve(html.size());
    // The buttons belong to the forms as findForms counts them, so each submits its own form.
    const std::vector<FormTag> forms = formTags(upper);
    std::size_t copied = 0;
    std::size_t formCount = 0;
    std::size_t at = 0;
    while ((at = upper.find('<', at)) != std::string::npos) {
        // A form that starts inside a tag passed over (an INPUT's quoted VALUE) counts all the same.
        while (formCount < forms.size() && forms[formCount].start < at)
            ++formCount;
        if (formCount < forms.size() && at == forms[formCount].start) {
            // Past the whole tag: an INPUT written inside its attributes is no button.
            at = forms[formCount++].end;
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
            result.html +=
                "&#8203;<img src=\"" + std::string(kSubmitButtonPrefix) + std::to_string(result.buttons.size()) + "\">";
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
