#pragma once
// The state and the editing rules of the main window: messages, style, speed, order and links.

#include "statusbarbuilder/logic/Message.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DialogService;
}

namespace statusbarbuilder {

struct ProgramContext;
class TickerlyIni;

// The control that should hold the focus after an operation.
enum class Focus { Unchanged, MainText, Destination };

// What a save started from a question came to.
enum class SaveOutcome { Saved, Cancelled, Failed };

// What the main window shows. The window copies this into its controls after every operation.
struct EditorState {
    std::string txtMainText;
    std::vector<Message> messages; // List1 to List4, one entry per message
    int selectedMessage = -1;      // selected entry of List1, -1 for none
    ScrollStyle style = ScrollStyle::Normal;
    int Slider1 = 40;
    int Slider2 = 40;
    std::string Text1 = "1";
    std::string txtBreak = "1";
    LineOrder order = LineOrder::Forward;
    std::string txtDestination;
    std::vector<std::string> links; // cmbList
    int selectedLink = -1;

    bool addEnabled = false;
    bool removeEnabled = false; // Remove and Update go together
    bool updateEnabled = false;
    bool clearEnabled = false;
    bool outputEnabled = false; // the toolbar's Preview, Save and Compile
    bool newEnabled = true;

    Focus focus = Focus::Unchanged;
};

// What happens to the document in the window: saving and opening it. Installed by whoever
// owns the files; the editor only decides when to call them.
class DocumentActions {
public:
    virtual ~DocumentActions() = default;
    virtual SaveOutcome SaveFile() = 0;
    // True when a document was read into the editor ("OK").
    virtual bool OpenFile() = 0;
};

// What a link command needs from the window after it ran.
enum class LinkOutcome { Done, NeedsWorkingDirectory };

// The rules of the message list editor, without any widget. It asks its questions through the
// dialog service and reads the working directory through the settings; it does not build the
// HTML block and does not read or write documents itself.
class MessageEditor {
public:
    static constexpr int kSliderMaximum = 200;
    static constexpr int kSliderUnitsPerSecond = 40;

    MessageEditor(ProgramContext& context, TickerlyIni& ini, platform::DialogService& dialogs);

    EditorState& state() { return m_state; }
    const EditorState& state() const { return m_state; }
    void setDocumentActions(DocumentActions* actions) { m_documents = actions; }

    // Window start: browser from the settings, sliders at one second, the placeholder text.
    void Form_Load();

    // The message box's text changed (typing or any assignment).
    void txtMainText_Change(const std::string& text);
    void txtMainText_Click();
    void Slider1_Change(int value);
    void Slider2_Change(int value);
    void selectStyle(ScrollStyle style);
    void selectOrder(LineOrder order);

    void ButAdd_Click();
    void butUpdate_Click();
    void butRemoveItem_Click();
    void ButClearAll_Click();
    void Command1_Click();
    // Left button pressed on entry `index` of List1.
    void List1_MouseDown(int index);
    void List1_DblClick();
    void List1_DragDrop();

    LinkOutcome vaBtn1_Click();
    void txtDestination_Enter();
    void vaBtn2_Click();
    LinkOutcome Picture11_Click();
    void selectLink(int index);

    void butNew_Click();
    void ButOpen_Click();
    // True when the program should end.
    bool ButQuit_Click();
    // The window's close box; asks the same question as Quit.
    bool closeRequested();

    // The style code of the selected option: "4", "6", "7" or "" when none is selected.
    std::string GetScrollStyleCode() const;

    struct SliderSetting {
        int slider = 0;
        std::string box;
    };
    // The slider position and box text for `seconds`, stored as `text`. A value outside the
    // slider's range is clamped, and the box then shows the end it was clamped to.
    static SliderSetting sliderSettingFor(double seconds, const std::string& text);
    // "1.5" for 60, "0.025" for 1.
    static std::string secondsText(int sliderValue);

private:
    // Asks `question`; false when the user cancels or a Yes could not save.
    bool offerToSave(const std::string& question);
    void disableEditButtons();
    void resetEntry();
    // Sets one slider and its box from a stored seconds text, clamping or refusing bad values.
    void loadSeconds(const std::string& seconds, int& slider, std::string& box, const char* what);
    // Strips leading blanks, with the browser's complaint when there were any.
    std::string withoutLeadingBlanks(const std::string& text);
    bool hasWorkingDirectory();

    ProgramContext& m_context;
    TickerlyIni& m_ini;
    platform::DialogService& m_dialogs;
    DocumentActions* m_documents = nullptr;
    EditorState m_state;
};

} // namespace statusbarbuilder
