/*
 * Turns a compiled block into output. clipboardOutput puts the block on the clipboard.
 * previewOutput wraps it in a page, writes the page to the program folder and hands it to a
 * browser, first over DDE through ShowFileByDde, then by starting BrowserFile. Both set
 * PreviewMode before calling the caller's compile, so the block is built for where it goes.
 * LinksNotice reads and stores the Remind and Forget choices in the settings file, and readsAsTrue
 * decides how their stored text counts.
 */
#include "statusbarbuilder/logic/OutputCommands.h"

#include "statusbarbuilder/logic/IniKeys.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TextHelpers.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "platform/dde/DdeClient.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"

#include <charconv>

namespace statusbarbuilder {

namespace {

constexpr const char* kCaption = "Tickerly";

// Succeeds only when from_chars uses up the whole trimmed text: "2" and "-1.5" pass, while "0",
// "2x" and the empty text fail.
bool readsAsNonZeroNumber(const std::string& text)
{
    const std::string trimmed = platform::trim(text);
    double value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    return error == std::errc() && stop == end && value != 0;
}

} // namespace

bool readsAsTrue(const std::string& text)
{
    // Blanks around the text are dropped for both tests, so " 1 " reads as true.
    return platform::sameText(platform::trim(text), "True") || readsAsNonZeroNumber(text);
}

LinksNotice::LinksNotice(TickerlyIni& ini)
    : m_ini(ini)
{
}

bool LinksNotice::isNeeded(std::size_t linkCount)
{
    // Unlike readsAsTrue, only the exact "True" or no stored value asks for the notice; "true" or
    // "1" stored by hand do not.
    if (linkCount == 0)
        return false;
    const std::string remind = m_ini.ReadIni(kRemindKey);
    return remind == "True" || remind.empty();
}

NoticeOptions LinksNotice::Form_Load()
{
    NoticeOptions options;
    const std::string remind = m_ini.ReadIni(kRemindKey);
    // Nothing stored yet: Remind starts chosen, and Forget is not read.
    if (remind.empty()) {
        options.OptRemind = true;
        return options;
    }
    // The two options are one group: Forget, set second, wins when both read as true.
    options.OptRemind = readsAsTrue(remind);
    if (readsAsTrue(m_ini.ReadIni(kForgetKey))) {
        options.OptRemind = false;
        options.OptForget = true;
    }
    return options;
}

void LinksNotice::Form_Unload(const NoticeOptions& options)
{
    // Writes the exact "True" and "False" that isNeeded compares against.
    m_ini.WriteIni(kRemindKey, options.OptRemind ? "True" : "False");
    m_ini.WriteIni(kForgetKey, options.OptForget ? "True" : "False");
}

OutputCommands::OutputCommands(ProgramContext& context, platform::DialogService& dialogs,
                               platform::Clipboard& clipboard, platform::Launcher& launcher, platform::DdeClient& dde,
                               platform::EventPump& pump)
    : m_context(context)
    , m_dialogs(dialogs)
    , m_clipboard(clipboard)
    , m_launcher(launcher)
    , m_dde(dde)
    , m_pump(pump)
{
}

void OutputCommands::clipboardOutput(const std::function<std::string()>& compile, ClearClipboard clear)
{
    // Set before compile runs, so the block is built for the clipboard and not for the preview
    // page.
    m_context.PreviewMode = false;
    const std::string block = compile();
    if (clear == ClearClipboard::Yes)
        m_clipboard.clear();
    m_clipboard.setText(block);
    m_dialogs.inform("Information",
                     std::string("The code for Tickerly has been placed in the Clipboard.")
                         + " Use the Paste Function in your editor to add this code to your HTML document.");
}

std::string OutputCommands::previewPage(const std::string& block, const std::string& title)
{
    // The title sits on its own line between <html> and <body>, and every line ends in CR LF.
    // Block "X" with title T gives "<html>\r\nT\r\n<body>\r\n\r\nX\r\n</body>\r\n</html>\r\n\r\n".
    return "<html>\r\n" + title + "\r\n<body>\r\n\r\n" + block + "\r\n</body>\r\n</html>\r\n\r\n";
}

std::string OutputCommands::previewPath() const
{
    // joinPath adds one separator, so a program folder of "/prog" gives "/prog/HTMLFile.HTM".
    return joinPath(m_context.programFolder, kPreviewFileName);
}

PreviewOutcome OutputCommands::previewOutput(const std::function<std::string()>& compile, const std::string& title,
                                             const std::string& browserBoxText)
{
    std::string path = previewPath();
    m_context.PreviewMode = true;
    const std::string page = previewPage(compile(), title);
    // The page is written before the browser box is checked, so it is on disk even when NoBrowser
    // comes back.
    if (const platform::WriteResult written = platform::writeFileAtomic(path, page); !written) {
        m_dialogs.error(kCaption, "The preview page \"" + path + "\" could not be written: " + written.error + ".");
        return PreviewOutcome::PageNotWritten;
    }

    // The box text decides this, not BrowserFile, and a box holding only blanks counts as empty.
    if (platform::trimLeft(browserBoxText).empty()) {
        m_dialogs.inform(kCaption, "In order to preview the Text, a Browser needs to be chosen.");
        return PreviewOutcome::NoBrowser;
    }

    // "/usr/bin/netscape.exe" gives "netscape", which is compared case-sensitively below.
    const std::string service = NameWithoutExtension(FileNameOfPath(m_context.BrowserFile));
    // The address the running browser is given has its blanks escaped, except for the one browser
    // that takes the path as it is.
    std::string address = path;
    // "/a b/HTMLFile.HTM" becomes "/a%20b/HTMLFile.HTM".
    if (service != "netscape")
        ReplaceAllInPlace(address, " ", "%20", CompareMode::IgnoreCase);
    if (ShowFileByDde(service, address))
        return PreviewOutcome::ShownByRunningBrowser;

    // An argument list keeps the blanks of the path, so the browser gets the real file name.
    std::string whyNot;
    if (m_launcher.startProgram(m_context.BrowserFile, {path}, &whyNot))
        return PreviewOutcome::BrowserStarted;
    // Tells a browser that exists but would not start from one that is not there. Only the first
    // message carries the launcher's reason.
    if (FileExists(m_context.BrowserFile)) {
        m_dialogs.warn(kCaption,
                       "The browser \"" + m_context.BrowserFile + "\" could not be started: " + whyNot
                           + ". Please choose another browser in the Options.");
        return PreviewOutcome::StartFailed;
    }
    m_dialogs.warn(kCaption,
                   std::string("An error occured While trying to load the ") + "browser you have specified."
                       + " Please check that you have typed"
                       + " the name and path correctly, or choose another browser");
    return PreviewOutcome::BrowserNotFound;
}

bool OutputCommands::ShowFileByDde(const std::string& app, const std::string& path)
{
    // Drops any earlier conversation first. A failed connect returns false, and previewOutput then
    // starts the browser itself.
    m_dde.disconnect();
    if (!m_dde.connect(app, "WWW_ShowFile"))
        return false;
    // The request is "path,text/html,-1,". processEvents lets the program handle its pending
    // events once the reply is in.
    const std::optional<std::string> reply = m_dde.request(path + ",text/html," + std::to_string(-1) + ",");
    m_pump.processEvents();

    // The reply's first byte names the browser window to bring to the front.
    std::string window;
    // The byte is sent as a decimal number: a first byte of 5 gives the request "5,0". With no
    // reply the request is ",0".
    if (reply && !reply->empty())
        window = std::to_string(static_cast<unsigned char>(reply->front()));
    m_dde.disconnect();
    if (m_dde.connect(app, "WWW_Activate"))
        m_dde.request(window + ",0");
    m_dde.disconnect();
    // True once ShowFile could be asked, whether or not the activation worked.
    return true;
}

} // namespace statusbarbuilder
