/*
 * Each request becomes a DialogRecord pushed onto m_records, and its answer is taken from the
 * front of that kind's queue or, when the queue is empty, the answer a user closing the box would
 * give. Message boxes go to the message handler instead of the queue when one is set, and modal
 * forms go to the form handler. Tests then read the records and check the queues to see what was
 * shown and whether every scripted answer was used.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {

// OK for Ok alone, No for YesNo, Abort for AbortRetryIgnore, Cancel for the rest; the final return
// covers a value outside the enum.
Answer closingAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::AbortRetryIgnore:
        return Answer::Abort;
    }
    return Answer::Cancel;
}

// On an empty queue value is left as the caller set it, so the caller's default stands, and the
// false return marks the record unscripted.
template <typename T> bool takeFront(std::deque<T>& queue, T& value)
{
    if (queue.empty())
        return false;
    value = std::move(queue.front());
    queue.pop_front();
    return true;
}

} // namespace

void ScriptedDialogs::answerFile(std::optional<std::string> fileName, int filterIndex)
{
    // A cancelled dialog is queued as an empty optional, and filterIndex is then dropped.
    if (!fileName) {
        m_files.emplace_back(std::nullopt);
        return;
    }
    m_files.emplace_back(FileDialogResult{*fileName, filterIndex});
}

std::vector<std::string> ScriptedDialogs::messageTexts() const
{
    std::vector<std::string> texts;
    for (const auto& record : m_records) {
        if (record.kind == DialogRecord::Kind::Message)
            texts.push_back(record.message.text);
    }
    return texts;
}

const MessageRequest& ScriptedDialogs::lastMessage() const
{
    // Searching from the back makes the newest message record the one returned.
    const auto found = std::find_if(m_records.rbegin(), m_records.rend(),
                                    [](const DialogRecord& r) { return r.kind == DialogRecord::Kind::Message; });
    assert(found != m_records.rend() && "no message box was shown");
    return found->message;
}

int ScriptedDialogs::unscriptedCount() const
{
    return static_cast<int>(
        std::count_if(m_records.begin(), m_records.end(), [](const DialogRecord& r) { return !r.scripted; }));
}

bool ScriptedDialogs::allAnswersUsed() const
{
    return m_messages.empty() && m_files.empty() && m_colours.empty() && m_inputs.empty() && m_folders.empty()
        && m_printSetups.empty() && m_finds.empty();
}

Answer ScriptedDialogs::message(const MessageRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::Message;
    record.message = request;
    // Set before the queue lookup so that an empty queue leaves this default in place.
    Answer answer = closingAnswer(request.buttons);
    // With a handler set the queue is not consulted and the record keeps its default scripted =
    // true.
    if (m_handler)
        answer = m_handler(request);
    else
        record.scripted = takeFront(m_messages, answer);
    m_records.push_back(record);
    return answer;
}

std::optional<FileDialogResult> ScriptedDialogs::fileAnswer(DialogRecord record)
{
    std::optional<FileDialogResult> answer;
    // answer starts empty, so an empty queue gives a cancelled file dialog.
    record.scripted = takeFront(m_files, answer);
    m_records.push_back(record);
    return answer;
}

std::optional<FileDialogResult> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::OpenFile;
    record.file = request;
    return fileAnswer(record);
}

std::optional<FileDialogResult> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::SaveFile;
    record.file = request;
    return fileAnswer(record);
}

std::optional<std::uint32_t> ScriptedDialogs::chooseColour(const ColourRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::Colour;
    record.colour = request;
    std::optional<std::uint32_t> answer;
    record.scripted = takeFront(m_colours, answer);
    m_records.push_back(record);
    return answer;
}

std::optional<std::string> ScriptedDialogs::input(const InputRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::Input;
    record.input = request;
    std::optional<std::string> answer;
    record.scripted = takeFront(m_inputs, answer);
    m_records.push_back(record);
    return answer;
}

std::optional<std::string> ScriptedDialogs::chooseFolder(const FolderRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::Folder;
    record.folder = request;
    std::optional<std::string> answer;
    record.scripted = takeFront(m_folders, answer);
    m_records.push_back(record);
    return answer;
}

bool ScriptedDialogs::printSetup(PrintSetup& setup)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::PrintSetup;
    // The set-up as it stood before the dialog is recorded; it is overwritten only when the script
    // gives a set-up, and a cancel leaves it as it was.
    record.printSetup = setup;
    std::optional<PrintSetup> answer;
    record.scripted = takeFront(m_printSetups, answer);
    m_records.push_back(record);
    if (!answer)
        return false;
    setup = *answer;
    return true;
}

void ScriptedDialogs::showForm(ModalForm& form)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::Form;
    record.formCaption = form.caption();
    // A form counts as scripted only when a form handler is set; the record is pushed before the
    // handler runs, so dialogs the handler opens are recorded after it.
    record.scripted = static_cast<bool>(m_formHandler);
    m_records.push_back(record);
    // A copy, so that a handler may replace itself.
    if (auto handler = m_formHandler)
        handler(form);
    // Closed after the handler returns, or at once when there is no handler.
    form.close();
}

std::optional<std::string> ScriptedDialogs::findText(const FindRequest& request)
{
    DialogRecord record;
    record.kind = DialogRecord::Kind::Find;
    record.find = request;
    std::optional<std::string> answer;
    record.scripted = takeFront(m_finds, answer);
    m_records.push_back(record);
    return answer;
}

} // namespace platform
