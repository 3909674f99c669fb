#pragma once
// The outside services the table builder's windows reach through, so tests can put fakes in.

#include <QDialog>

#include <functional>
#include <string>

namespace platform {
class CursorService;
class DateTimeTexts;
class DialogService;
class EventPump;
class Launcher;
class RegistryStore;
class SpreadsheetProgram;
class TimeSource;
} // namespace platform

namespace tablebuilder {

class BrowserChooser;
class FileSetupChooser;
class TableChooser;

// Shows one of the program's own forms modally and gives its result (QDialog::Accepted or
// Rejected); tests answer in place of the user.
using ModalRunner = std::function<int(QDialog& form)>;

inline int execModally(QDialog& form)
{
    return form.exec();
}

struct Services {
    platform::DialogService& dialogs;
    platform::Launcher& launcher;
    platform::TimeSource& clock;
    platform::CursorService& cursor;
    platform::EventPump& pump;
    // Where "Location" is kept.
    platform::RegistryStore& registry;
    TableChooser& chooser;
    BrowserChooser& browserChooser;
    FileSetupChooser& fileSetupChooser;
    // The spreadsheet program File > Import > Microsoft EXCEL Data reads from.
    platform::SpreadsheetProgram& spreadsheet;
    ModalRunner runModal = execModally;
    // The folder "Location" names when the registry has none.
    std::string programFolder;
    // The date and time formats of the file list; none means the user's locale.
    const platform::DateTimeTexts* dateTimeTexts = nullptr;
    // The folder the file list opens on; empty means the program's current folder.
    std::string startFolder;
};

} // namespace tablebuilder
