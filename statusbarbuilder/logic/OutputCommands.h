#pragma once
// Compile and Preview: the block to the clipboard, or a page around it handed to the browser.

#include <functional>
#include <string>

namespace platform {
class Clipboard;
class DdeClient;
class DialogService;
class EventPump;
class Launcher;
} // namespace platform

namespace statusbarbuilder {

struct ProgramContext;
class TickerlyIni;

inline constexpr const char* kPreviewFileName = "HTMLFile.HTM";
inline constexpr const char* kDirectPreviewTitle = "<title> Tickerly 2.0 </title> ";
inline constexpr const char* kNoticePreviewTitle = "<title> Multiline </title> ";

// Whether a text reads as true: "True" in any case or a number other than 0. "False" in any
// case and 0 read as false, and so does anything else here.
bool readsAsTrue(const std::string& text);

// The two options of the links notice.
struct NoticeOptions {
    bool OptRemind = false;
    bool OptForget = false;
};

// The links notice's settings: whether it is shown, what it shows and what it stores.
class LinksNotice {
public:
    explicit LinksNotice(TickerlyIni& ini);

    // True when the notice is to be shown before the command goes on.
    bool isNeeded(std::size_t linkCount);
    NoticeOptions Form_Load();
    // Stores the choice, however the notice was left.
    void Form_Unload(const NoticeOptions& options);

private:
    TickerlyIni& m_ini;
};

enum class ClearClipboard { Yes, No };

// How a preview ended.
enum class PreviewOutcome {
    ShownByRunningBrowser,
    BrowserStarted,
    NoBrowser,
    BrowserNotFound,
    StartFailed,
    PageNotWritten
};

// The delivery of the block. It does not build the block (the caller's compile does, after
// PreviewMode is set) and does not open the settings window: NoBrowser tells the caller to.
class OutputCommands {
public:
    OutputCommands(ProgramContext& context, platform::DialogService& dialogs, platform::Clipboard& clipboard,
                   platform::Launcher& launcher, platform::DdeClient& dde, platform::EventPump& pump);

    // Compile: the block on the clipboard and the message that says so.
    void clipboardOutput(const std::function<std::string()>& compile, ClearClipboard clear);

    // The preview page around `block`, with `title` as its title line.
    static std::string previewPage(const std::string& block, const std::string& title);

    // Preview: writes the page into the program folder and hands it to the browser, first to a
    // running one over DDE, else by starting `BrowserFile` with the page as its argument.
    // `browserBoxText` is what the settings window's browser box holds.
    PreviewOutcome previewOutput(const std::function<std::string()>& compile, const std::string& title,
                                 const std::string& browserBoxText);

    // Asks the browser serving DDE as `app` to show `path` and to come to the front; false when no
    // conversation could be opened.
    bool ShowFileByDde(const std::string& app, const std::string& path);

    std::string previewPath() const;

private:
    ProgramContext& m_context;
    platform::DialogService& m_dialogs;
    platform::Clipboard& m_clipboard;
    platform::Launcher& m_launcher;
    platform::DdeClient& m_dde;
    platform::EventPump& m_pump;
};

} // namespace statusbarbuilder
