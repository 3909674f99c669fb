/*
 * Applies the main window's editing rules to an EditorState that the window copies into its
 * controls. Handlers change the message list, style, sliders, order and links and keep the enable
 * flags in step. txtMainText_Change is the one place that sets the main text and with it whether
 * Add and New are enabled. A speed is held both as a slider position in fortieths of a second,
 * from 0 to 200, and as box text, and sliderSettingFor and secondsText convert between them.
 * Saving and opening go through an installed DocumentActions, and every question goes through the
 * dialog service.
 */
#include "statusbarbuilder/logic/MessageEditor.h"

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TextHelpers.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/DialogService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace statusbarbuilder {

namespace {

constexpr const char* kCaption = "Tickerly";
constexpr const char* kPlaceholder = "Enter Text Here";
// Shown whenever a message starting with a space is stored.
constexpr const char* kLeadingBlanksText = "This browser does not allow leading spaces in list items";

// Only ' ' counts: "   " gives an empty text, while a leading tab is kept.
std::string withoutLeadingSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A text of only tabs is not blank.
bool isBlank(const std::string& text)
{
    return withoutLeadingSpaces(text).empty();
}

// Seconds as a number, read the way the boxes write them; nothing for anything else.
std::optional<double> parseSeconds(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

MessageEditor::MessageEditor(ProgramContext& context, TickerlyIni& ini, platform::DialogService& dialogs)
    : m_context(context)
    , m_ini(ini)
    , m_dialogs(dialogs)
{
}

// The browser file is read while the settings file is current. The placeholder is set through
// txtMainText_Change, so Add and New start enabled.
void MessageEditor::Form_Load()
{
    m_context.BrowserFile = m_ini.ReadIni(kBrowserFileKey);
    m_state.Slider1 = m_state.Slider2 = kSliderUnitsPerSecond;
    m_state.Text1 = m_state.txtBreak = "1";
    txtMainText_Change(kPlaceholder);
    m_state.clearEnabled = false;
    m_state.removeEnabled = m_state.updateEnabled = false;
    m_state.order = LineOrder::Forward;
    m_state.style = ScrollStyle::Normal;
    m_state.outputEnabled = false;
}

// An empty text disables Add but leaves New as it was; any other text enables both.
void MessageEditor::txtMainText_Change(const std::string& text)
{
    m_state.txtMainText = text;
    if (text.empty()) {
        m_state.addEnabled = false;
        return;
    }
    m_state.addEnabled = true;
    m_state.newEnabled = true;
}

void MessageEditor::txtMainText_Click()
{
    // Only the first click clears the placeholder; later clicks leave typed text alone.
    if (m_context.FirstClick) {
        txtMainText_Change("");
        m_state.addEnabled = false;
    }
    m_context.FirstClick = false;
}

// Out-of-range positions are clamped: 250 becomes 200, and the box shows 200/40 seconds.
void MessageEditor::Slider1_Change(int value)
{
    m_state.Slider1 = std::clamp(value, 0, kSliderMaximum);
    m_state.Text1 = secondsText(m_state.Slider1);
}

void MessageEditor::Slider2_Change(int value)
{
    m_state.Slider2 = std::clamp(value, 0, kSliderMaximum);
    m_state.txtBreak = secondsText(m_state.Slider2);
}

void MessageEditor::selectStyle(ScrollStyle style)
{
    m_state.style = style;
}

void MessageEditor::selectOrder(LineOrder order)
{
    m_state.order = order;
}

// Only a space at the very front triggers the warning and the stripping.
std::string MessageEditor::withoutLeadingBlanks(const std::string& text)
{
    if (text.empty() || text.front() != ' ')
        return text;
    m_dialogs.message(
        {platform::MessageKind::Warning, "Browser Error", kLeadingBlanksText, platform::Buttons::Ok, std::nullopt});
    return withoutLeadingSpaces(text);
}

void MessageEditor::disableEditButtons()
{
    m_state.updateEnabled = m_state.removeEnabled = m_state.addEnabled = false;
}

void MessageEditor::ButAdd_Click()
{
    // Copied because txtMainText_Change below clears the state's text.
    const std::string text = m_state.txtMainText;
    m_context.FirstClick = false;
    if (!isBlank(text)) {
        // A new message takes the current style code and the speed and break box texts as they
        // stand.
        m_state.messages.push_back({withoutLeadingBlanks(text), GetScrollStyleCode(), m_state.Text1, m_state.txtBreak});
        txtMainText_Change("");
    }
    // Even when the text was blank, the buttons are reset, output is enabled and the document
    // counts as touched.
    disableEditButtons();
    m_state.clearEnabled = true;
    m_state.outputEnabled = true;
    m_state.focus = Focus::MainText;
    m_context.DocumentTouched = true;
}

// Replaces the selected message and keeps the selection; without a valid selection the text is
// still cleared.
void MessageEditor::butUpdate_Click()
{
    const std::string text = m_state.txtMainText;
    const int position = m_state.selectedMessage;
    if (!isBlank(text)) {
        const std::string stored = withoutLeadingBlanks(text);
        if (position >= 0 && position < static_cast<int>(m_state.messages.size()))
            m_state.messages[static_cast<std::size_t>(position)] = {stored, GetScrollStyleCode(), m_state.Text1,
                                                                    m_state.txtBreak};
    }
    txtMainText_Change("");
    disableEditButtons();
}

void MessageEditor::butRemoveItem_Click()
{
    const int position = m_state.selectedMessage;
    if (position >= 0 && position < static_cast<int>(m_state.messages.size())) {
        m_state.messages.erase(m_state.messages.begin() + position);
        // The selection is cleared only when something was removed.
        m_state.selectedMessage = -1;
    }
    txtMainText_Change("");
    disableEditButtons();
    if (m_state.messages.empty()) {
        m_state.clearEnabled = false;
        m_state.outputEnabled = false;
    }
}

void MessageEditor::ButClearAll_Click()
{
    const platform::Answer answer =
        m_dialogs.ask(platform::MessageKind::Warning, "Warning",
                      "Do you really want to delete all elements in the list?", platform::Buttons::YesNo);
    if (answer == platform::Answer::Yes) {
        m_state.messages.clear();
        m_state.selectedMessage = -1;
        txtMainText_Change("");
        m_state.focus = Focus::MainText;
    }
    // Clear All is disabled whichever answer was given.
    m_state.clearEnabled = false;
}

// Back to Normal style and one second for both sliders.
void MessageEditor::resetEntry()
{
    m_state.style = ScrollStyle::Normal;
    m_state.Slider1 = m_state.Slider2 = kSliderUnitsPerSecond;
    m_state.Text1 = m_state.txtBreak = "1";
}

void MessageEditor::Command1_Click()
{
    txtMainText_Change("");
    resetEntry();
    disableEditButtons();
}

// Refused text leaves both the slider and its box as they were; a stored "7" sets slider 200 and
// box "5".
void MessageEditor::loadSeconds(const std::string& seconds, int& slider, std::string& box, const char* what)
{
    const std::optional<double> value = parseSeconds(seconds);
    if (!value) {
        m_dialogs.message({platform::MessageKind::Warning, kCaption,
                           std::string("The ") + what + " \"" + seconds
                               + "\" of this message is not a number of seconds. The " + what
                               + " setting is left as it was.",
                           platform::Buttons::Ok, std::nullopt});
        return;
    }
    SliderSetting setting = sliderSettingFor(*value, seconds);
    slider = setting.slider;
    box = std::move(setting.box);
}

void MessageEditor::List1_MouseDown(int index)
{
    if (index < 0 || index >= static_cast<int>(m_state.messages.size()))
        return;
    m_state.selectedMessage = index;
    // A copy, since loading the speeds and style changes the state while the message is in use.
    const Message message = m_state.messages[static_cast<std::size_t>(index)];
    // A message typed into the box is never overwritten by a click in the list.
    if (isBlank(m_state.txtMainText) && !message.text.empty()) {
        loadSeconds(message.speed, m_state.Slider1, m_state.Text1, "speed");
        loadSeconds(message.breakTime, m_state.Slider2, m_state.txtBreak, "break time");
        // An unknown style code leaves the selected style as it was.
        if (const std::optional<ScrollStyle> style = styleForCode(message.styleCode))
            m_state.style = *style;
        txtMainText_Change(message.text);
        m_state.removeEnabled = m_state.updateEnabled = m_state.addEnabled = true;
    }
    // The focus passes through the speed box and, as the list is left, lands in the message box.
    m_state.focus = Focus::MainText;
}

// Inserts the main text before the selected entry, with the current style and speeds; unlike Add,
// the text goes in as typed.
void MessageEditor::List1_DblClick()
{
    const int position = m_state.selectedMessage;
    if (isBlank(m_state.txtMainText))
        return;
    if (position < 0 || position >= static_cast<int>(m_state.messages.size()))
        return;
    m_state.messages.insert(m_state.messages.begin() + position,
                            {m_state.txtMainText, GetScrollStyleCode(), m_state.Text1, m_state.txtBreak});
    txtMainText_Change("");
    disableEditButtons();
}

void MessageEditor::List1_DragDrop()
{
    m_state.outputEnabled = true;
    m_state.newEnabled = true;
    m_state.focus = Focus::MainText;
    m_context.DocumentTouched = true;
}

// Reads the working directory through the current INI file and explains why a link command cannot
// proceed when none is set.
bool MessageEditor::hasWorkingDirectory()
{
    if (!m_ini.ReadIni(kWorkingDirectoryKey).empty())
        return true;
    m_dialogs.message({platform::MessageKind::Information, kCaption,
                       "Before you include any links, you must select a working directory.", platform::Buttons::Ok,
                       std::nullopt});
    return false;
}

LinkOutcome MessageEditor::vaBtn1_Click()
{
    if (!hasWorkingDirectory())
        return LinkOutcome::NeedsWorkingDirectory;
    // An empty destination adds nothing but still reports Done.
    if (!m_state.txtDestination.empty())
        txtDestination_Enter();
    return LinkOutcome::Done;
}

// The new link becomes the selected one and the focus returns to the destination box.
void MessageEditor::txtDestination_Enter()
{
    m_state.links.push_back(m_state.txtDestination);
    m_state.selectedLink = static_cast<int>(m_state.links.size()) - 1;
    m_state.txtDestination.clear();
    m_state.focus = Focus::Destination;
}

void MessageEditor::vaBtn2_Click()
{
    const int position = m_state.selectedLink;
    if (position < 0 || position >= static_cast<int>(m_state.links.size()))
        return;
    m_state.links.erase(m_state.links.begin() + position);
    // After a removal the last link is selected, or -1 when none are left.
    m_state.selectedLink = static_cast<int>(m_state.links.size()) - 1;
}

LinkOutcome MessageEditor::Picture11_Click()
{
    if (!hasWorkingDirectory())
        return LinkOutcome::NeedsWorkingDirectory;
    platform::FileDialogRequest request;
    request.filter = "HTM files (*.htm)|*.htm | HTML files (*.html)|*.html";
    request.filterIndex = 1;
    request.fileName = "*.htm";
    request.initialFolder = m_ini.ReadIni(kWorkingDirectoryKey);
    if (const auto chosen = m_dialogs.openFile(request))
        m_state.txtDestination = FileNameOfPath(chosen->fileName);
    return LinkOutcome::Done;
}

void MessageEditor::selectLink(int index)
{
    // -1 is accepted to clear the selection.
    if (index >= -1 && index < static_cast<int>(m_state.links.size()))
        m_state.selectedLink = index;
}

// No lets the command go on without saving, Cancel or any other answer stops it, and Yes continues
// only when the save succeeded.
bool MessageEditor::offerToSave(const std::string& question)
{
    const platform::Answer answer =
        m_dialogs.ask(platform::MessageKind::Confirmation, kCaption, question, platform::Buttons::YesNoCancel);
    if (answer == platform::Answer::No)
        return true;
    if (answer != platform::Answer::Yes)
        return false;
    // Work the user wanted kept is never thrown away: a save that did not happen stops the command.
    return m_documents && m_documents->SaveFile() == SaveOutcome::Saved;
}

// Asks only when there is main text or a message; afterwards the document counts as touched.
void MessageEditor::butNew_Click()
{
    const bool hasContent = !m_state.txtMainText.empty() || !m_state.messages.empty();
    if (hasContent && !offerToSave("Do you want to save the current file?"))
        return;
    txtMainText_Change("");
    m_state.txtDestination.clear();
    m_state.messages.clear();
    m_state.selectedMessage = -1;
    m_state.links.clear();
    m_state.selectedLink = -1;
    m_state.order = LineOrder::Forward;
    resetEntry();
    disableEditButtons();
    m_state.clearEnabled = false;
    m_state.outputEnabled = false;
    m_context.DocumentTouched = true;
}

// Asks only when the document was touched. It counts as touched afterwards even when the open was
// cancelled or failed.
void MessageEditor::ButOpen_Click()
{
    if (m_context.DocumentTouched && !offerToSave("Do you want to save the current file?"))
        return;
    const bool opened = m_documents && m_documents->OpenFile();
    if (opened) {
        m_state.outputEnabled = true;
        m_state.newEnabled = true;
    }
    m_context.DocumentTouched = true;
}

bool MessageEditor::ButQuit_Click()
{
    return !m_context.DocumentTouched || offerToSave("Save changes to the current file?");
}

bool MessageEditor::closeRequested()
{
    return ButQuit_Click();
}

std::string MessageEditor::GetScrollStyleCode() const
{
    return styleCodeOf(m_state.style);
}

// The position is rounded and clamped to 0..200. For 1.5 the slider is 60 and the box keeps the
// text; for 1.51 the rounded 60 still equals the slider, so the box keeps "1.51". For 7 or -1 the
// box is rebuilt as "5" or "0".
MessageEditor::SliderSetting MessageEditor::sliderSettingFor(double seconds, const std::string& text)
{
    const double position = std::nearbyint(seconds * kSliderUnitsPerSecond);
    const int slider = static_cast<int>(std::clamp(position, 0.0, static_cast<double>(kSliderMaximum)));
    return {slider, position == slider ? text : secondsText(slider)};
}

// Divides by 40 before formatting, so 60 gives 1.5.
std::string MessageEditor::secondsText(int sliderValue)
{
    return platform::floatToStr(static_cast<double>(sliderValue) / kSliderUnitsPerSecond);
}

} // namespace statusbarbuilder
