#pragma once
// Stands in for the platform's message boxes, common dialogs and input box: one service all of them go through.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The icon of a message box. The class libraries' styles (VCL's mtWarning, MFC's MB_ICONSTOP,
// Basic's vbExclamation) all map onto these.
enum class MessageKind { Information, Warning, Error, Confirmation, None };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    std::string caption;
    std::string text;
    Buttons buttons = Buttons::Ok;
    // The button that Enter presses; nothing means the first one.
    std::optional<Answer> defaultAnswer;
};

struct FileDialogRequest {
    std::string title;
    // A Windows filter string: "HTML (*.htm)|*.htm|All files (*.*)|*.*".
    std::string filter;
    // 1-based, as the Windows dialogs count filters.
    int filterIndex = 1;
    std::string initialFolder;
    std::string fileName;
    // Added to a name typed without an extension, when not empty ("htm", without the dot).
    std::string defaultExtension;
    bool confirmOverwrite = false;
    bool mustExist = false;
};

struct FileDialogResult {
    std::string fileName;
    int filterIndex = 1;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string defaultText;
};

struct ColourRequest {
    // Windows colour value: red in the low byte, then green, then blue.
    std::uint32_t initial = 0;
    std::vector<std::uint32_t> customColours;
};

struct FolderRequest {
    std::string title;
    std::string initialFolder;
};

// Where printing goes, as the print set-up dialog leaves it.
struct PrintSetup {
    // Empty: the system's default printer.
    std::string printerName;
    // A PDF file to print into instead of a printer, when not empty.
    std::string outputFile;
    // The PDF file printing goes to when the system has no printer at all.
    std::string fallbackFile;
};

// A window of a program's own that is shown modally: showModal() runs its modal loop until it
// closes, close() closes it as its own button would.
class ModalForm {
public:
    virtual ~ModalForm() = default;
    virtual std::string caption() const = 0;
    virtual void showModal() = 0;
    virtual void close() = 0;
};

// The find dialog: a text to look for, opened with its top left corner at a screen position.
// Whole word, match case and direction are not offered.
struct FindRequest {
    std::string text;
    int left = 0;
    int top = 0;
};

// Every modal question a program asks goes through this, so tests can answer it. Texts are shown
// as plain text: a page title or a server's reply in a box never turns into markup.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual Answer message(const MessageRequest& request) = 0;
    // Nothing when the user cancels.
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::uint32_t> chooseColour(const ColourRequest& request) = 0;
    virtual std::optional<std::string> input(const InputRequest& request) = 0;
    virtual std::optional<std::string> chooseFolder(const FolderRequest& request) = 0;
    // The printer set-up dialog; false when the user cancels, and `setup` is then unchanged.
    virtual bool printSetup(PrintSetup& setup) = 0;
    // Shows a program's own modal window and returns once it has closed.
    virtual void showForm(ModalForm& form) { form.showModal(); }
    // The find dialog; the text to find, nothing when the user cancels.
    virtual std::optional<std::string> findText(const FindRequest& request) = 0;

    // Shorthands for the common boxes.
    void inform(const std::string& caption, const std::string& text);
    void warn(const std::string& caption, const std::string& text);
    void error(const std::string& caption, const std::string& text);
    Answer ask(MessageKind kind, const std::string& caption, const std::string& text, Buttons buttons = Buttons::YesNo);
};

// The Windows colour value of red, green and blue, and its parts.
constexpr std::uint32_t rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8)
        | (static_cast<std::uint32_t>(blue) << 16);
}
constexpr std::uint8_t redOf(std::uint32_t colour)
{
    return colour & 0xFF;
}
constexpr std::uint8_t greenOf(std::uint32_t colour)
{
    return (colour >> 8) & 0xFF;
}
constexpr std::uint8_t blueOf(std::uint32_t colour)
{
    return (colour >> 16) & 0xFF;
}

// One filter of a Windows filter string: its description and its patterns.
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
};

// "HTML (*.htm)|*.htm|Text|*.txt;*.text" -> {{"HTML (*.htm)", {"*.htm"}}, {"Text", {"*.txt", "*.text"}}};
// a comma separates patterns as a semicolon does.
std::vector<FileFilter> parseFilterString(const std::string& filter);

} // namespace platform
