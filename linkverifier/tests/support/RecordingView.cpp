/*
 * Keeps what the fetch shows: each label's texts in order, the information messages, and the
 * documents loaded into the pane. From each document it takes the title and, through
 * findBaseLocation, the base location. When refusal is set, every load clears the pane and returns
 * that message instead.
 */
#include "RecordingView.h"

#include "linkverifier/logic/fetch/PagePreparation.h"
#include "platform/runtime/Strings.h"

namespace linkverifier::testing {

namespace {

// The text between the first TITLE tags, as a browser takes it.
std::string titleOf(const StringList& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    // Tags are searched in an upper-cased copy, so any case matches, while the title is cut from
    // the original text with its case kept.
    const std::string upper = platform::upperCase(text);
    const std::size_t open = upper.find("<TITLE>");
    if (open == std::string::npos)
        return {};
    // 7 is the length of "<TITLE>". Without a closing tag, the title runs to the end of the text.
    const std::size_t start = open + 7;
    const std::size_t close = upper.find("</TITLE>", start);
    return text.substr(start, close == std::string::npos ? std::string::npos : close - start);
}

} // namespace

void RecordingView::setText(Label label, const std::string& text)
{
    texts[label].push_back(text);
}

std::string RecordingView::text(Label label) const
{
    const auto found = texts.find(label);
    // A label whose history is empty also gives "".
    return found == texts.end() || found->second.empty() ? std::string() : found->second.back();
}

std::vector<std::string> RecordingView::history(Label label) const
{
    const auto found = texts.find(label);
    return found == texts.end() ? std::vector<std::string>() : found->second;
}

void RecordingView::showInformation(const std::string& caption, const std::string& text)
{
    informationShown = true;
    informationTexts.push_back(caption + ": " + text);
}

void RecordingView::clearViewer()
{
    viewerLines.clear();
    title.clear();
    base.clear();
}

std::optional<std::string> RecordingView::loadViewer(const StringList& lines)
{
    // Refused loads are counted as well.
    ++viewerLoads;
    if (refusal) {
        clearViewer();
        return refusal;
    }
    viewerLines = lines;
    title = titleOf(lines);
    base = findBaseLocation(lines);
    return std::nullopt;
}

} // namespace linkverifier::testing
