/*
 * Checks that a splice of editor lines replaces whole lines. Each case applies the same
 * DocumentSplice to a QPlainTextEdit in two ways and expects the same text both times: once with
 * only the inserted lines joined into one text, and once with the whole line list after the
 * change. In both calls the line count comes from editorLines, so the reader and the splice must
 * agree on where the last line of a document lies when it is empty or ends with a line end.
 */
#include "tablebuilder/windows/EditorLines.h"

#include "platform/runtime/Lines.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

// start and removeCount count lines, from 0, in the list that editorLines returns; inserted holds
// the new lines without line ends, and result is the whole expected text.
struct SpliceCase {
    const char* name;
    QString text;
    int start;
    int removeCount;
    std::vector<std::string> inserted;
    QString result;
};

TEST(EditorLines, SplicesReplaceWholeLinesOnly)
{
    // A final line end survives the splice: with "a\nb\nc\n", start 1 and removing 2 gives
    // "a\nX\n". The empty document reads as no lines, yet start 1 is accepted and the result gains
    // a leading empty line.
    const SpliceCase cases[] = {
        {"insert before a line", "a\nb", 1, 0, {"X", "Y"}, "a\nX\nY\nb"},
        {"insert at the beginning", "a\nb", 0, 0, {"X"}, "X\na\nb"},
        {"replace middle lines", "a\nb\nc\nd", 1, 2, {"X"}, "a\nX\nd"},
        {"replace through the last line", "a\nb\nc", 1, 2, {"X"}, "a\nX"},
        {"replace through the last line ending with a line end", "a\nb\nc\n", 1, 2, {"X"}, "a\nX\n"},
        {"append after the last line", "a\nb", 2, 0, {"X"}, "a\nb\nX"},
        {"append after a final line end", "a\nb\n", 2, 0, {"X"}, "a\nb\nX\n"},
        {"append to the finder's line of an empty document", "", 1, 0, {"X"}, "\nX\n"},
        {"replace everything", "a\nb", 0, 2, {"X"}, "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit editor;
        editor.setPlainText(c.text);
        auto lines = editorLines(editor);
        const int lineCount = static_cast<int>(lines.size());
        // The inserted count comes from the case's line vector and not from the joined text, so
        // both calls below get the same splice.
        const DocumentSplice splice{c.start, c.removeCount, static_cast<int>(c.inserted.size())};
        applySplice(editor, lineCount, splice, platform::joinLines(c.inserted));
        EXPECT_EQ(editor.toPlainText().toStdString(), c.result.toStdString());

        // The same change made to the line list first.
        QPlainTextEdit listed;
        listed.setPlainText(c.text);
        // Padding the list up to start keeps begin() + start inside the vector. In the
        // empty-document case the list is empty and start is 1, so one empty line is added, which
        // matches the leading line end in "\nX\n".
        lines.resize(std::max<std::size_t>(lines.size(), static_cast<std::size_t>(c.start)));
        lines.erase(lines.begin() + c.start, lines.begin() + c.start + c.removeCount);
        lines.insert(lines.begin() + c.start, c.inserted.begin(), c.inserted.end());
        // This form takes the whole list after the change, while lineCount still holds the count
        // from before the change.
        applySplice(listed, lineCount, splice, lines);
        EXPECT_EQ(listed.toPlainText().toStdString(), c.result.toStdString());
    }
}

TEST(EditorLines, ReadsOneLinePerParagraph)
{
    QPlainTextEdit editor;
    editor.setPlainText("one\ntwo\n\nfour\n");
    // A final line end adds no empty last entry, but an empty line in the middle stays as "".
    EXPECT_EQ(editorLines(editor), (std::vector<std::string>{"one", "two", "", "four"}));
    editor.setPlainText("");
    EXPECT_TRUE(editorLines(editor).empty());
}

} // namespace
} // namespace tablebuilder
