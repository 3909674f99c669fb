/*
 * Checks that WorkingFolder opens both the open and the save dialog in its remembered folder,
 * overriding the request's initialFolder while passing the filter through. After a full path is
 * chosen, the remembered folder moves to that file's parent; a cancel or a bare file name leaves
 * it where it was.
 */
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

struct ChoiceCase {
    const char* name;
    std::optional<std::string> chosen;
    std::string folderAfter;
};

// A file at the root moves the folder to "/", while a bare name has no folder part to move to.
const ChoiceCase kChoiceCases[] = {
    {"a file elsewhere", "/home/ann/site/tables/t.csv", "/home/ann/site/tables"},
    {"a file at the root", "/t.csv", "/"},
    {"cancelled", std::nullopt, "/home/ann/site"},
    {"a bare name", "t.csv", "/home/ann/site"},
};

TEST(WorkingFolder, DialogsOpenInItAndMoveItToTheChosenFile)
{
    using Kind = platform::DialogRecord::Kind;
    for (const Kind kind : {Kind::OpenFile, Kind::SaveFile}) {
        for (const auto& c : kChoiceCases) {
            SCOPED_TRACE(c.name);
            platform::ScriptedDialogs dialogs;
            WorkingFolder folder;
            folder.setFolder("/home/ann/site");
            dialogs.answerFile(c.chosen);
            platform::FileDialogRequest request;
            request.filter = "All Files|*.*";
            // Set to differ from the remembered folder, so the recorded "/home/ann/site" proves
            // the request's value was replaced.
            request.initialFolder = "/elsewhere";
            const auto chosen =
                kind == Kind::OpenFile ? folder.openFile(dialogs, request) : folder.saveFile(dialogs, request);
            EXPECT_EQ(chosen.has_value(), c.chosen.has_value());
            ASSERT_EQ(dialogs.records().size(), 1u);
            EXPECT_EQ(dialogs.records()[0].kind, kind);
            EXPECT_EQ(dialogs.records()[0].file.initialFolder, "/home/ann/site");
            EXPECT_EQ(dialogs.records()[0].file.filter, "All Files|*.*");
            EXPECT_EQ(folder.folder(), c.folderAfter);
        }
    }
}

} // namespace
} // namespace tablebuilder
