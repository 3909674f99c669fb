/*
 * Tests Document, which tracks the edited text's file name, modified flag and encoding, and
 * enables three buttons from them. OpenFile asks for a file in the working folder, returns the
 * text in UTF-8 and keeps the encoding the file was read in. SaveFile writes lines with CR LF back
 * in that encoding, and asks for a name only for an unnamed document or in SaveAs mode.
 * closeDocument returns everything to the "Document1" state. A failed open or save reports a
 * warning naming only the file, and leaves the name and modified flag as the tests below show.
 */
#include "tablebuilder/logic/Document.h"

#include "TempFolder.h"
#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

using Kind = platform::DialogRecord::Kind;

TEST(Document, FollowsOpenTypingSaveAndCloseWithItsButtons)
{
    TempFolder folder;
    const std::string file = folder.file("page.html");
    ASSERT_TRUE(platform::writeFileAtomic(file, "<HTML>\r\n\xE9t\xE9\r\n</HTML>\r\n"));
    platform::ScriptedDialogs dialogs;
    WorkingFolder workingFolder;
    Document document(dialogs, workingFolder);
    // A new document enables only the first button. After an open only the third is enabled, and a
    // change also enables the second, the save button.
    EXPECT_EQ(document.buttons(), (DocumentButtons{true, false, false}));
    EXPECT_EQ(document.sheetCaption(), "Document1");

    workingFolder.setFolder(folder.path.string());
    dialogs.answerFile(file);
    // The editor gets the text; the document keeps the encoding it was read in.
    EXPECT_EQ(document.OpenFile(), "<HTML>\r\n\xC3\xA9t\xC3\xA9\r\n</HTML>\r\n");
    EXPECT_EQ(document.format(), (platform::TextFormat{platform::TextEncoding::Windows1252, false}));
    EXPECT_EQ(dialogs.records()[0].file.filter, "HTML Files|*.html;*.htm|Comma Delimited File|*.csv|All Files|*.*");
    EXPECT_TRUE(dialogs.records()[0].file.mustExist);
    // The open dialog starts in the working folder set just before.
    EXPECT_EQ(dialogs.records()[0].file.initialFolder, folder.path.string());
    EXPECT_EQ(document.DocumentName(), file);
    EXPECT_EQ(document.sheetCaption(), "page.html");
    EXPECT_FALSE(document.DocumentModified());
    EXPECT_EQ(document.buttons(), (DocumentButtons{false, false, true}));

    document.RichEdit1OnChange();
    EXPECT_TRUE(document.DocumentModified());
    EXPECT_EQ(document.buttons(), (DocumentButtons{false, true, true}));

    // A document with a name is saved without a question, CR LF after every line.
    EXPECT_TRUE(document.SaveFile(SaveMode::Save, {"<HTML>", "\xC3\xA9t\xC3\xA9", "</HTML>"}));
    EXPECT_EQ(dialogs.records().size(), 1u);
    // The saved bytes match the original file, so text that came in as UTF-8 goes out again in the
    // encoding the file was read in.
    EXPECT_EQ(platform::readFile(file), "<HTML>\r\n\xE9t\xE9\r\n</HTML>\r\n");
    EXPECT_FALSE(document.DocumentModified());
    EXPECT_EQ(document.buttons(), (DocumentButtons{false, false, true}));

    document.closeDocument();
    EXPECT_EQ(document.DocumentName(), kNewDocumentName);
    EXPECT_EQ(document.sheetCaption(), "Document1");
    EXPECT_EQ(document.buttons(), (DocumentButtons{true, false, false}));
    // No dialog was opened without a scripted answer, so saving a named document asked nothing.
    EXPECT_EQ(dialogs.unscriptedCount(), 0);
}

TEST(Document, ANewDocumentAsksForANameAndCancelWritesNothing)
{
    TempFolder folder;
    platform::ScriptedDialogs dialogs;
    WorkingFolder workingFolder;
    Document document(dialogs, workingFolder);
    document.RichEdit1OnChange();
    dialogs.answerFile(std::nullopt);
    EXPECT_FALSE(document.SaveFile(SaveMode::Save, {"x"}));
    EXPECT_EQ(document.DocumentName(), kNewDocumentName);
    EXPECT_TRUE(document.DocumentModified());
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].kind, Kind::SaveFile);
    // The save filter lists "*.htm" before "*.html" and names a single "HTML File", which differs
    // from the open filter; each is pinned exactly.
    EXPECT_EQ(dialogs.records()[0].file.filter, "HTML File|*.htm;*.html|Comma Delimited File|*.csv|All Files|*.*");
    EXPECT_TRUE(dialogs.records()[0].file.confirmOverwrite);

    const std::string file = folder.file("new.htm");
    dialogs.answerFile(file);
    // After this save the document has a name, so a later Save writes without asking.
    EXPECT_TRUE(document.SaveFile(SaveMode::Save, {"x"}));
    EXPECT_EQ(platform::readFile(file), "x\r\n");
    EXPECT_EQ(document.sheetCaption(), "new.htm");

    // Save As asks again; Cancel keeps the old name.
    dialogs.answerFile(std::nullopt);
    // SaveAs asks even though a name exists. A cancelled answer writes nothing and keeps both the
    // name and the old file contents.
    EXPECT_FALSE(document.SaveFile(SaveMode::SaveAs, {"y"}));
    EXPECT_EQ(document.DocumentName(), file);
    EXPECT_EQ(platform::readFile(file), "x\r\n");
}

TEST(Document, TheSaveWarningsNoKeepsTheDocumentModified)
{
    TempFolder folder;
    const std::string file = folder.file("page.html");
    ASSERT_TRUE(platform::writeFileAtomic(file, "old\r\n"));
    platform::ScriptedDialogs dialogs;
    WorkingFolder workingFolder;
    Document document(dialogs, workingFolder);
    dialogs.answerFile(file);
    document.OpenFile();
    document.RichEdit1OnChange();
    document.setSaveWarning(true);
    // With the save warning on, a Yes/No question comes before writing, and No leaves both the
    // file and the modified flag untouched.
    dialogs.answerMessage(platform::Answer::No);
    EXPECT_FALSE(document.SaveFile(SaveMode::Save, {"new"}));
    EXPECT_EQ(dialogs.lastMessage().text, "Are you sure you wish to Save?");
    EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Information);
    EXPECT_EQ(dialogs.lastMessage().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(platform::readFile(file), "old\r\n");
    EXPECT_TRUE(document.DocumentModified());
    dialogs.answerMessage(platform::Answer::Yes);
    EXPECT_TRUE(document.SaveFile(SaveMode::Save, {"new"}));
    EXPECT_EQ(platform::readFile(file), "new\r\n");
}

TEST(Document, AFailedSaveSaysSoAndKeepsTheDocumentModified)
{
    TempFolder folder;
    const std::string file = folder.file("sub/page.html");
    std::filesystem::create_directories(folder.path / "sub");
    ASSERT_TRUE(platform::writeFileAtomic(file, "old\r\n"));
    platform::ScriptedDialogs dialogs;
    WorkingFolder workingFolder;
    Document document(dialogs, workingFolder);
    dialogs.answerFile(file);
    document.OpenFile();
    document.RichEdit1OnChange();
    // The document's folder went away, so not even the temporary copy can be made.
    std::filesystem::remove_all(folder.path / "sub");
    // The folder is gone, so writing fails. The one warning names only the file, and the document
    // stays modified and saveable under its old name.
    EXPECT_FALSE(document.SaveFile(SaveMode::Save, {"new"}));
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Could not Save to File: page.html"});
    EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_TRUE(document.DocumentModified());
    EXPECT_TRUE(document.buttons().save);
    EXPECT_EQ(document.DocumentName(), file);
}

TEST(Document, AFileThatCannotBeReadLeavesANewDocument)
{
    TempFolder folder;
    platform::ScriptedDialogs dialogs;
    WorkingFolder workingFolder;
    Document document(dialogs, workingFolder);
    dialogs.answerFile(folder.file("gone.html"));
    // A failed open returns nullopt and leaves the new-document name, but the buttons differ from
    // a closed document: only the third is enabled.
    EXPECT_EQ(document.OpenFile(), std::nullopt);
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Could not Open File: gone.html"});
    EXPECT_EQ(document.DocumentName(), kNewDocumentName);
    EXPECT_EQ(document.buttons(), (DocumentButtons{false, false, true}));

    dialogs.clearRecords();
    document.RichEdit1OnChange();
    // A listed file that cannot be read returns empty text, clears the modified flag and restores
    // the new-document buttons.
    EXPECT_EQ(document.openListedFile(folder.file("gone.txt")), "");
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Could not Open File: gone.txt"});
    EXPECT_EQ(document.DocumentName(), kNewDocumentName);
    EXPECT_FALSE(document.DocumentModified());
    EXPECT_EQ(document.buttons(), (DocumentButtons{true, false, false}));

    const std::string listed = folder.file("list.txt");
    ASSERT_TRUE(platform::writeFileAtomic(listed, "a\nb"));
    // A listed file that can be read becomes the document's name, and the save button is enabled
    // even though nothing was typed.
    EXPECT_EQ(document.openListedFile(listed), "a\nb");
    EXPECT_EQ(document.DocumentName(), listed);
    EXPECT_EQ(document.buttons(), (DocumentButtons{false, true, true}));
}

} // namespace
} // namespace tablebuilder
