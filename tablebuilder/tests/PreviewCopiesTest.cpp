/*
 * Tests the numbered "TempN.$$$" copies that hold a table's lines for a preview. A copy takes the
 * lowest free number, stays while the sheet with the preview caption is shown, and is deleted when
 * that sheet is left. Other tests cover the export question and the error shown when the folder
 * can't be written.
 */
#include "tablebuilder/logic/PreviewCopies.h"

#include "TempFolder.h"
#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

TEST(PreviewCopies, ACopyLivesWhileThePreviewSheetIsShown)
{
    TempFolder folder;
    platform::ScriptedDialogs dialogs;
    PreviewCopies copies(folder.path, dialogs);
    // Temp2 belongs to no copy, so the numbering must skip it and deleting must leave it alone.
    ASSERT_TRUE(platform::writeFileAtomic(folder.path / "Temp2.$$$", "someone else's"));

    const auto first = copies.writeCopy({"<P>a</P>", "b"});
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, folder.path / "Temp1.$$$");
    // Every line, the last one too, is followed by CRLF.
    EXPECT_EQ(platform::readFile(*first), "<P>a</P>\r\nb\r\n");
    EXPECT_EQ(copies.PreviewFile(), first->string());
    copies.enteredSheet(kPreviewCaption);

    // Leaving deletes it, so entering again takes number 1 again.
    copies.leaveSheet();
    copies.enteredSheet("Document1");
    EXPECT_FALSE(fs::exists(*first));
    EXPECT_EQ(copies.PreviewFile(), "");
    EXPECT_EQ(copies.LastPageCaption(), "Document1");
    EXPECT_EQ(copies.writeCopy({"x"}), folder.path / "Temp1.$$$");

    // While one is shown, the next free number is 3.
    EXPECT_EQ(copies.freeCopyName(), folder.path / "Temp3.$$$");
    // deleteCopy removes only the copy it wrote (Temp1), not the foreign Temp2.
    copies.deleteCopy();
    EXPECT_FALSE(fs::exists(folder.path / "Temp1.$$$"));
    EXPECT_TRUE(fs::exists(folder.path / "Temp2.$$$"));
}

TEST(PreviewCopies, LeavingAnotherSheetKeepsTheCopy)
{
    TempFolder folder;
    platform::ScriptedDialogs dialogs;
    PreviewCopies copies(folder.path, dialogs);
    const auto copy = copies.writeCopy({"x"});
    // This caption is not the preview caption, so leaving the sheet keeps the copy.
    copies.enteredSheet("Table Builder");
    copies.leaveSheet();
    EXPECT_TRUE(fs::exists(*copy));
}

TEST(PreviewCopies, AsksTheExportQuestionAndReportsACopyThatCannotBeWritten)
{
    TempFolder folder;
    platform::ScriptedDialogs dialogs;
    // The "missing" folder is never made, so every write into it fails.
    PreviewCopies copies(folder.path / "missing", dialogs);
    dialogs.answerMessage(platform::Answer::Yes);
    EXPECT_TRUE(copies.askExport());
    EXPECT_EQ(dialogs.lastMessage().text,
              "Would you like to Export the Information in the Table Builder to the Open File which "
              "will be Previewed?");
    EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Information);
    // Only one Yes is queued, so the second question is not answered Yes and gives false.
    EXPECT_FALSE(copies.askExport());

    EXPECT_EQ(copies.writeCopy({"x"}), std::nullopt);
    EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Error);
    // A failed write leaves no preview file behind.
    EXPECT_EQ(copies.PreviewFile(), "");
}

} // namespace
} // namespace tablebuilder
