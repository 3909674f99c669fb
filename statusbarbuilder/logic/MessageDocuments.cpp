/*
 * Saves the editor's state as an INI document and reads one back into it. Both directions make the
 * document the current INI file through CurrentIniFile, which swaps the path held in
 * ProgramContext, brackets the work in a TickerlyIni batch and puts the previous path back when it
 * goes out of scope. Writing empties the file and then writes every key in a fixed order. Reading
 * runs DocumentReader's steps one after another and stops at the first one that gives a reason.
 * Only a DocumentContent whose steps all succeeded reaches the editor, through apply, so a bad
 * document changes nothing on screen.
 */
#include "statusbarbuilder/logic/MessageDocuments.h"

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "platform/runtime/Strings.h"
#include "platform/ui/DialogService.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace statusbarbuilder {

namespace {

// Title of every error box this file shows.
constexpr const char* kCaption = "Tickerly";
// Pairs of description and pattern separated by '|'; the save and open dialogs share it.
constexpr const char* kFilter = "TKR files (*.tkr)|*.tkr";
// More messages than any page could carry: a count above it is a damaged document.
constexpr long long kMaximumCount = 1000000;

// The scroll styles and line orders, one truth value each, in the order a document lists them.
constexpr std::pair<IniKey, ScrollStyle> kStyleKeys[] = {
    {kNormalStyleKey, ScrollStyle::Normal},
    {kScrollStyleKey, ScrollStyle::Scroll},
    {kTypeWriterStyleKey, ScrollStyle::TypeWriter},
};
// Read and written in this order, which decides the outcome in readChoice when more than one value
// is true.
constexpr std::pair<IniKey, LineOrder> kOrderKeys[] = {
    {kForwardOrderKey, LineOrder::Forward},
    {kReverseOrderKey, LineOrder::Reverse},
    {kRandomOrderKey, LineOrder::Random},
};

// Puts the document in IniFile's place for as long as it lives.
class CurrentIniFile {
public:
    // The previous path is copied before it is replaced, so the destructor can restore it even
    // when a read step returns early or an exception leaves the scope.
    CurrentIniFile(ProgramContext& context, TickerlyIni& ini, const std::string& path)
        : m_context(context)
        , m_ini(ini)
        , m_remembered(context.IniFile)
    {
        m_context.IniFile = path;
        // The batch is begun here and ended exactly once, either by end() or by the destructor.
        m_ini.beginBatch();
    }
    ~CurrentIniFile()
    {
        // After end() the result has already gone to the caller; only a batch nobody ended is
        // ended here, and its result is dropped.
        if (!m_ended)
            m_ini.endBatch();
        // Restored after the batch ends, so the batch ends while the document is still the current
        // file.
        m_context.IniFile = m_remembered;
    }
    // A copy would end the batch and restore the path a second time.
    CurrentIniFile(const CurrentIniFile&) = delete;
    CurrentIniFile& operator=(const CurrentIniFile&) = delete;

    // m_ended is set before ending, so the destructor never ends the same batch again.
    platform::WriteResult end()
    {
        m_ended = true;
        return m_ini.endBatch();
    }

private:
    ProgramContext& m_context;
    TickerlyIni& m_ini;
    std::string m_remembered;
    bool m_ended = false;
};

const char* truthText(bool value)
{
    // Spelled the way readTruth accepts them back.
    return value ? "True" : "False";
}

// Accepts the two words through sameText, or any number: "-1" and "2.5" give true, "0" and "0.0"
// give false, and "yes" or an empty text give nothing.
std::optional<bool> readTruth(const std::string& text)
{
    const std::string trimmed = platform::trim(text);
    if (platform::sameText(trimmed, "False"))
        return false;
    if (platform::sameText(trimmed, "True"))
        return true;
    double number = 0;
    const char* end = trimmed.data() + trimmed.size();
    // The whole trimmed text must be consumed: "1x" stops before 'x' and is refused.
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    if (trimmed.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number != 0;
}

// A non-negative whole number no greater than kMaximumCount, with blanks trimmed: " 12 " gives 12,
// while "-1", "12a" and "1000001" give nothing.
std::optional<long long> readCount(const std::string& text)
{
    const std::string trimmed = platform::trim(text);
    long long count = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, count);
    if (trimmed.empty() || error != std::errc() || stop != end || count < 0 || count > kMaximumCount)
        return std::nullopt;
    return count;
}

// Text that parses to an infinity or NaN is refused by the isfinite test, and a value beyond float
// range is refused by the parse error.
std::optional<float> readSeconds(const std::string& text)
{
    const std::string trimmed = platform::trim(text);
    float seconds = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, seconds);
    if (trimmed.empty() || error != std::errc() || stop != end || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

// Single-precision seconds written back in their shortest form, at most 7 significant digits.
std::string secondsText(float seconds)
{
    char buffer[32];
    // For example 0.1f, whose double expansion is 0.100000001490116, prints as "0.1".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(seconds));
    return buffer;
}

// Only the owner's write bit is checked, and a missing file or a failed status query counts as
// writable, so saving to a new name is allowed.
bool isReadOnlyFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        return false;
    return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// Reads a document from the current INI file one part at a time. Each step gives the reason the
// document does not read, or nothing when its part read.
class DocumentReader {
public:
    using Failure = std::optional<std::string>;

    explicit DocumentReader(TickerlyIni& ini)
        : m_ini(ini)
        // Later documents always carry these sections; a first message without a style code
        // does not make a document an early one.
        , m_currentLayout(!ini.ReadIni(kMessageStyleKeys, 0).empty() || ini.hasSection(kBreakTimeKey.section)
                          || ini.hasSection(kLinkCountKey.section))
    {
    }

    // Complete only once every step has returned nothing.
    const DocumentContent& content() const { return m_content; }

    // The main text is taken here as well, and a missing key gives an empty text rather than a
    // failure.
    Failure readMessageCount()
    {
        m_content.txtMainText = text(kMainTextKey);
        const auto count = readCount(m_ini.ReadIni(kMessageCountKey));
        if (!count)
            return "the number of messages is not a count";
        // Only the last index is probed: a count of 3 needs message 2. An earlier gap reads as an
        // empty message.
        if (*count > 0 && !m_ini.readValue(kMessageTextKeys, *count - 1))
            return "it holds fewer messages than it says";
        m_count = *count;
        return std::nullopt;
    }

    Failure readStyle() { return readChoice(kStyleKeys, "the scroll style", ScrollStyle::None, m_content.style); }

    // In early documents the one speed serves as both the speed and the break time.
    Failure readSpeeds()
    {
        const auto delay = readSeconds(m_ini.ReadIni(kSpeedKey));
        if (!delay)
            return "the speed is not a number";
        // The box shows the shortest form of the parsed value: a stored " 1.50 " gives slider 60
        // and box "1.5".
        const auto speed = MessageEditor::sliderSettingFor(*delay, secondsText(*delay));
        m_content.Slider1 = speed.slider;
        m_content.Text1 = speed.box;
        if (!m_currentLayout) {
            m_content.Slider2 = m_content.Slider1;
            m_content.txtBreak = m_content.Text1;
            return std::nullopt;
        }
        const std::string breakText = m_ini.ReadIni(kBreakTimeKey);
        const auto breakTime = readSeconds(breakText);
        if (!breakTime)
            return "the break time is not a number";
        // The break box keeps the file's own text unless sliderSettingFor had to clamp it.
        const auto pause = MessageEditor::sliderSettingFor(*breakTime, breakText);
        m_content.Slider2 = pause.slider;
        m_content.txtBreak = pause.box;
        return std::nullopt;
    }

    // Needs m_count, the style and the speeds from the earlier steps.
    Failure readMessages()
    {
        const std::string styleCode = styleCodeOf(m_content.style);
        // Bounded by kMaximumCount, so a damaged count cannot ask for an unbounded reservation.
        m_content.messages.reserve(static_cast<std::size_t>(m_count));
        for (long long j = 0; j < m_count; ++j) {
            Message message;
            message.text = text(kMessageTextKeys, j);
            if (m_currentLayout) {
                if (Failure failure = readMessageTimes(j, message))
                    return failure;
            } else {
                // An early message has no style or times of its own: it takes the document's style
                // code and uses the one speed box text for both its speed and its break.
                message.styleCode = styleCode;
                message.speed = message.breakTime = m_content.Text1;
            }
            m_content.messages.push_back(std::move(message));
        }
        return std::nullopt;
    }

    Failure readOrder() { return readChoice(kOrderKeys, "the line order", LineOrder::None, m_content.order); }

    // Early documents, and documents with an empty link count, read with no links and hasLinks
    // left false; the destination is read only when links are present.
    Failure readLinks()
    {
        if (!m_currentLayout)
            return std::nullopt;
        const std::string linkCountText = m_ini.ReadIni(kLinkCountKey);
        if (linkCountText.empty())
            return std::nullopt;
        const auto linkCount = readCount(linkCountText);
        if (!linkCount)
            return "the number of links is not a count";
        // As with messages, only the last link index is checked.
        if (*linkCount > 0 && !m_ini.readValue(kLinkKeys, *linkCount - 1))
            return "it holds fewer links than it says";
        m_content.hasLinks = true;
        m_content.txtDestination = text(kDestinationKey);
        for (long long i = 0; i < *linkCount; ++i)
            m_content.links.push_back(text(kLinkKeys, i));
        return std::nullopt;
    }

private:
    template <typename... Place> std::string text(const Place&... place)
    {
        // A missing key reads as an empty text.
        return m_ini.readValue(place...).value_or("");
    }

    // A message's own style code, speed and break time, as later documents carry them.
    Failure readMessageTimes(long long j, Message& message)
    {
        // The style code is taken as stored, with no check.
        message.styleCode = m_ini.ReadIni(kMessageStyleKeys, j);
        const std::string speedText = m_ini.ReadIni(kMessageSpeedKeys, j);
        const std::string breakText = m_ini.ReadIni(kMessageBreakKeys, j);
        const auto speedSeconds = readSeconds(speedText);
        const auto breakSeconds = readSeconds(breakText);
        if (!speedSeconds || !breakSeconds)
            return "the speed or break time of message " + std::to_string(j + 1) + " is not a number";
        // Held to what the sliders can set, as the boxes are: the generated block would
        // otherwise carry a pause no one could choose, or a negative one.
        message.speed = MessageEditor::sliderSettingFor(*speedSeconds, speedText).box;
        message.breakTime = MessageEditor::sliderSettingFor(*breakSeconds, breakText).box;
        return std::nullopt;
    }

    // One choice of a group of truth values (a scroll style, a line order): the last one that is
    // true, or `none` when a later false one is the one chosen so far.
    template <typename Choice, std::size_t N>
    Failure readChoice(const std::pair<IniKey, Choice> (&keys)[N], const std::string& what, Choice none, Choice& chosen)
    {
        // Missing keys are reported before any value is parsed, so an absent key is never called
        // "neither True nor False".
        if (Failure missing = missingKeys(keys))
            return missing;
        // For Normal True, Scroll True, TypeWriter False the result is Scroll; if all three are
        // False the choice stays at its initial None.
        for (const auto& [key, choice] : keys) {
            const auto selected = readTruth(m_ini.ReadIni(key));
            if (!selected)
                return what + " \"" + key.key + "\" is neither True nor False";
            if (*selected)
                chosen = choice;
            else if (chosen == choice)
                chosen = none;
        }
        return std::nullopt;
    }

    // Says which of a group of option keys the document lacks, rather than calling the empty
    // value of a missing key malformed.
    template <typename Keys> Failure missingKeys(const Keys& keys)
    {
        std::vector<std::string> missing;
        // Only the key of each pair is used, so the helper serves both style and order groups.
        for (const auto& [key, value] : keys) {
            if (!m_ini.readValue(key))
                missing.push_back(key.key);
        }
        if (missing.empty())
            return std::nullopt;
        // The section is taken from the first key, since every key of a group shares it.
        const std::string section = std::begin(keys)->first.section;
        // With all three missing the section is named; with one or two missing only the first is
        // named.
        if (missing.size() == std::size(keys))
            return "its \"" + section + "\" keys are missing";
        return "its \"" + section + "\" key \"" + missing.front() + "\" is missing";
    }

    TickerlyIni& m_ini;
    const bool m_currentLayout;
    DocumentContent m_content;
    long long m_count = 0;
};

} // namespace

MessageDocuments::MessageDocuments(ProgramContext& context, TickerlyIni& ini, platform::DialogService& dialogs,
                                   MessageEditor& editor)
    : m_context(context)
    , m_ini(ini)
    , m_dialogs(dialogs)
    , m_editor(editor)
{
}

// Examples: "  hi" becomes "\"  hi\"", "'x'" becomes "\"'x'\"", while "a\"" and a lone "\"" stay
// as they are.
std::string MessageDocuments::protectedValue(const std::string& text)
{
    if (text.empty())
        return text;
    const bool blankAtAnEnd = platform::trim(text) != text;
    const bool enclosed =
        text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
    return blankAtAnEnd || enclosed ? "\"" + text + "\"" : text;
}

// Cancelling returns Cancelled without any message; a failure is shown here, so callers only need
// the outcome.
SaveOutcome MessageDocuments::SaveFile()
{
    platform::FileDialogRequest request;
    request.filter = kFilter;
    request.filterIndex = 1;
    request.fileName = "*.tkr";
    // The dialog asks before replacing an existing file.
    request.confirmOverwrite = true;
    const auto chosen = m_dialogs.saveFile(request);
    if (!chosen)
        return SaveOutcome::Cancelled;
    std::string error;
    if (!writeDocument(chosen->fileName, error)) {
        m_dialogs.error(kCaption,
                        "The file \"" + chosen->fileName + "\" could not be saved: " + error
                            + ". A file already there is unchanged.");
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// Writes the editor state as it stands, with no checks on the speed texts or style codes.
bool MessageDocuments::writeDocument(const std::string& path, std::string& error)
{
    // Checked before the document becomes current, so a refused save leaves the settings path and
    // the file untouched.
    if (isReadOnlyFile(path)) {
        error = "the file is read-only";
        return false;
    }
    const EditorState& state = m_editor.state();
    // The document stays current until this function returns.
    CurrentIniFile current(m_context, m_ini, path);
    // A new file: no key of an older document survives.
    m_ini.startEmptyFile();
    m_ini.WriteIni(kMainTextKey, protectedValue(state.txtMainText));
    // Written from the vector's size, so readMessageCount's check finds the last message key.
    m_ini.WriteIni(kMessageCountKey, std::to_string(state.messages.size()));
    for (const auto& [key, style] : kStyleKeys)
        m_ini.WriteIni(key, truthText(state.style == style));
    m_ini.WriteIni(kSpeedKey, state.Text1);
    // The break time and link count are always written, so a saved document has the sections that
    // make DocumentReader treat it as the current layout.
    m_ini.WriteIni(kBreakTimeKey, state.txtBreak);
    for (std::size_t j = 0; j < state.messages.size(); ++j) {
        const Message& message = state.messages[j];
        m_ini.WriteIni(kMessageTextKeys, j, protectedValue(message.text));
        m_ini.WriteIni(kMessageStyleKeys, j, message.styleCode);
        m_ini.WriteIni(kMessageSpeedKeys, j, message.speed);
        m_ini.WriteIni(kMessageBreakKeys, j, message.breakTime);
    }
    for (const auto& [key, order] : kOrderKeys)
        m_ini.WriteIni(key, truthText(state.order == order));
    m_ini.WriteIni(kDestinationKey, protectedValue(state.txtDestination));
    m_ini.WriteIni(kLinkCountKey, std::to_string(state.links.size()));
    for (std::size_t i = 0; i < state.links.size(); ++i)
        m_ini.WriteIni(kLinkKeys, i, protectedValue(state.links[i]));
    // Ended explicitly to get the result; the destructor then only restores the path.
    const platform::WriteResult written = current.end();
    if (!written)
        error = written.error.empty() ? "it could not be written" : written.error;
    return written.ok;
}

std::optional<DocumentContent> MessageDocuments::readDocument(const std::string& path, std::string& error)
{
    CurrentIniFile current(m_context, m_ini, path);
    DocumentReader reader(m_ini);
    // In this order: the messages take the style and the speeds read before them.
    for (const auto step : {&DocumentReader::readMessageCount, &DocumentReader::readStyle, &DocumentReader::readSpeeds,
                            &DocumentReader::readMessages, &DocumentReader::readOrder, &DocumentReader::readLinks}) {
        // Each step is a member-function pointer called on the same reader; the first reason ends
        // the read.
        if (std::optional<std::string> failure = (reader.*step)()) {
            error = std::move(*failure);
            return std::nullopt;
        }
    }
    return reader.content();
}

// Returns false on a cancelled dialog or an unreadable document, in both cases before the editor
// is touched.
bool MessageDocuments::OpenFile()
{
    platform::FileDialogRequest request;
    request.filter = kFilter;
    request.filterIndex = 1;
    request.fileName = "*.tkr";
    const auto chosen = m_dialogs.openFile(request);
    if (!chosen)
        return false;
    std::string error;
    const std::optional<DocumentContent> content = readDocument(chosen->fileName, error);
    if (!content) {
        m_dialogs.error(kCaption,
                        "The file \"" + chosen->fileName + "\" cannot be opened: " + error
                            + ". Nothing has been changed.");
        return false;
    }
    apply(*content);
    return true;
}

// Copies a fully read document into the editor in one go; the main text goes through
// txtMainText_Change so Add and New follow it.
void MessageDocuments::apply(const DocumentContent& content)
{
    EditorState& state = m_editor.state();
    m_editor.txtMainText_Change(content.txtMainText);
    state.messages = content.messages;
    // Entries read from a file are never selected, because the old selection could point past the
    // new list.
    state.selectedMessage = -1;
    state.style = content.style;
    state.Slider1 = content.Slider1;
    state.Text1 = content.Text1;
    state.Slider2 = content.Slider2;
    state.txtBreak = content.txtBreak;
    state.order = content.order;
    state.txtDestination = content.txtDestination;
    state.links = content.links;
    // The first link is selected when there are any, -1 otherwise.
    state.selectedLink = content.links.empty() ? -1 : 0;
    state.focus = Focus::MainText;
}

} // namespace statusbarbuilder
