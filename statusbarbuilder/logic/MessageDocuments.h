#pragma once
// Saving and opening message documents ("*.tkr"), INI files that hold everything the editor holds.

#include "statusbarbuilder/logic/MessageEditor.h"

#include <optional>
#include <string>

namespace platform {
class DialogService;
}

namespace statusbarbuilder {

struct ProgramContext;
class TickerlyIni;

// A document as read, before any of it reaches the editor.
struct DocumentContent {
    std::string txtMainText;
    std::vector<Message> messages;
    ScrollStyle style = ScrollStyle::None;
    int Slider1 = 40;
    std::string Text1;
    int Slider2 = 40;
    std::string txtBreak;
    LineOrder order = LineOrder::None;
    bool hasLinks = false;
    std::string txtDestination;
    std::vector<std::string> links;
};

// Reads and writes documents through ReadIni and WriteIni by making the document the current
// INI file for the length of one operation; the settings file is current again afterwards,
// whatever happened. A document is written to a temporary file and renamed into place, so a
// failed save leaves the old file whole. A document that does not read is refused as a whole.
class MessageDocuments : public DocumentActions {
public:
    MessageDocuments(ProgramContext& context, TickerlyIni& ini, platform::DialogService& dialogs,
                     MessageEditor& editor);

    SaveOutcome SaveFile() override;
    bool OpenFile() override;

    // The document at `path` written from the editor; false (with the reason) when it failed.
    bool writeDocument(const std::string& path, std::string& error);
    // The document at `path`; nothing (with the reason) when it does not read.
    std::optional<DocumentContent> readDocument(const std::string& path, std::string& error);

    // The text as written, so that ReadIni gives back exactly `text`: a text with blanks at
    // either end, or enclosed in a pair of quotes, is put in one more pair of double quotes.
    static std::string protectedValue(const std::string& text);

private:
    void apply(const DocumentContent& content);

    ProgramContext& m_context;
    TickerlyIni& m_ini;
    platform::DialogService& m_dialogs;
    MessageEditor& m_editor;
};

} // namespace statusbarbuilder
