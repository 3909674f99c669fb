#pragma once
// The dialog service of the tests: it records every request and answers from a script.

#include "platform/ui/DialogService.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct DialogRecord {
    enum class Kind { Message, OpenFile, SaveFile, Colour, Input, Folder, PrintSetup, Form, Find };
    Kind kind = Kind::Message;
    MessageRequest message;
    FileDialogRequest file;
    ColourRequest colour;
    InputRequest input;
    FolderRequest folder;
    PrintSetup printSetup;
    std::string formCaption;
    FindRequest find;
    // False when the script had no answer for it and the default was given.
    bool scripted = true;
};

// Answers are queued per kind of dialog and used in order. A request the script has no answer
// for is recorded as unscripted and answered as a user closing the box would: Cancel where
// there is one, otherwise No, otherwise OK; file, colour, input, folder, print set-up and find
// dialogs are cancelled; a modal form is closed.
class ScriptedDialogs : public DialogService {
public:
    void answerMessage(Answer answer) { m_messages.push_back(answer); }
    // Nothing means the user cancels the dialog.
    void answerFile(std::optional<std::string> fileName, int filterIndex = 1);
    void answerColour(std::optional<std::uint32_t> colour) { m_colours.push_back(colour); }
    void answerInput(std::optional<std::string> text) { m_inputs.push_back(std::move(text)); }
    void answerFolder(std::optional<std::string> folder) { m_folders.push_back(std::move(folder)); }
    // Nothing means the user cancels the print set-up.
    void answerPrintSetup(std::optional<PrintSetup> setup) { m_printSetups.push_back(std::move(setup)); }
    // Nothing means the user cancels the find dialog.
    void answerFind(std::optional<std::string> text) { m_finds.push_back(std::move(text)); }

    // Called for every modal form while it is up, instead of closing it: the script works the
    // form (steps a clock, reads a label, presses a button) and the form closes when it returns.
    void setFormHandler(std::function<void(ModalForm&)> handler) { m_formHandler = std::move(handler); }

    // Called for every message box instead of the queue, when set.
    void setMessageHandler(std::function<Answer(const MessageRequest&)> handler) { m_handler = std::move(handler); }

    const std::vector<DialogRecord>& records() const { return m_records; }
    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> messageTexts() const;
    const MessageRequest& lastMessage() const;
    int unscriptedCount() const;
    bool allAnswersUsed() const;
    void clearRecords() { m_records.clear(); }

    Answer message(const MessageRequest& request) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> chooseColour(const ColourRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override;
    std::optional<std::string> chooseFolder(const FolderRequest& request) override;
    bool printSetup(PrintSetup& setup) override;
    void showForm(ModalForm& form) override;
    std::optional<std::string> findText(const FindRequest& request) override;

private:
    std::optional<FileDialogResult> fileAnswer(DialogRecord record);

    std::deque<Answer> m_messages;
    std::deque<std::optional<FileDialogResult>> m_files;
    std::deque<std::optional<std::uint32_t>> m_colours;
    std::deque<std::optional<std::string>> m_inputs;
    std::deque<std::optional<std::string>> m_folders;
    std::deque<std::optional<PrintSetup>> m_printSetups;
    std::deque<std::optional<std::string>> m_finds;
    std::function<Answer(const MessageRequest&)> m_handler;
    std::function<void(ModalForm&)> m_formHandler;
    std::vector<DialogRecord> m_records;
};

} // namespace platform
