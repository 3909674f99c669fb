/*
 * Tests the cell text editor's helpers without any window. linkItemOf maps a tree item's name to a
 * LinkItem, and linkMarkup builds each item's markup from the box texts as typed. linkBoxesOf
 * gives which boxes an item uses, and the memo helpers convert between a cell's text and the
 * memo's lines.
 */
#include "tablebuilder/logic/CellTextEditor.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

TEST(CellTextEditor, TheTreeItemsByTheirNames)
{
    // "Link" matches only exactly, while both image names match in any case. A plural or an empty
    // name gives None.
    const std::pair<const char*, LinkItem> cases[] = {
        {"Link", LinkItem::Link},
        {"LINK", LinkItem::None},
        {"link", LinkItem::None},
        {"Linked Image", LinkItem::LinkedImage},
        {"LINKED image", LinkItem::LinkedImage},
        {"Image", LinkItem::Image},
        {"image", LinkItem::Image},
        {"Images", LinkItem::None},
        {"", LinkItem::None},
    };
    for (const auto& [text, item] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(linkItemOf(text), item);
    }
}

TEST(CellTextEditor, EachItemInsertsItsMarkupFromTheBoxesAsTyped)
{
    const LinkFields fields{"pic.gif", "page.htm", "10", "20", "Home"};
    EXPECT_EQ(linkMarkup(LinkItem::Link, fields), "<A HREF=\"page.htm\">Home</A>");
    EXPECT_EQ(linkMarkup(LinkItem::LinkedImage, fields),
              "<A HREF=\"page.htm\"><IMG SRC=\"pic.gif\" WIDTH=10 HEIGHT=20>Home</A>");
    EXPECT_EQ(linkMarkup(LinkItem::Image, fields), "<IMG SRC=\"pic.gif\" WIDTH=10 HEIGHT=20>");
    // Empty boxes leave empty attribute values, and the next line shows that quotes and markup in
    // the boxes go in unescaped.
    EXPECT_EQ(linkMarkup(LinkItem::Image, {}), "<IMG SRC=\"\" WIDTH= HEIGHT=>");
    EXPECT_EQ(linkMarkup(LinkItem::Link, {"", "a\"b", "", "", "<b>"}), "<A HREF=\"a\"b\"><b></A>");
    EXPECT_EQ(linkMarkup(LinkItem::None, fields), "");

    // The flags follow the order of LinkFields' values: image, link target, width, height, link
    // text.
    EXPECT_EQ(linkBoxesOf(LinkItem::Link), (LinkBoxes{false, true, false, false, true}));
    EXPECT_EQ(linkBoxesOf(LinkItem::LinkedImage), (LinkBoxes{true, true, true, true, true}));
    EXPECT_EQ(linkBoxesOf(LinkItem::Image), (LinkBoxes{true, false, true, true, false}));
}

TEST(CellTextEditor, TheMemoHoldsTheCellAsOneLine)
{
    // The memo starts with an empty line before the text, and joining drops the line breaks. An
    // insert offset counts along the joined text: 3 in {"ab", "cd"} falls after "abc", and an
    // offset past the end appends.
    EXPECT_EQ(memoLinesOf(""), std::vector<std::string>{""});
    EXPECT_EQ(memoLinesOf("abc"), (std::vector<std::string>{"", "abc"}));
    EXPECT_EQ(joinMemoLines({"", "two", "lines"}), "twolines");
    EXPECT_EQ(insertIntoMemo({"", "text"}, 0, "<IMG>"), "<IMG>text");
    EXPECT_EQ(insertIntoMemo({"ab", "cd"}, 3, "|"), "abc|d");
    EXPECT_EQ(insertIntoMemo({"ab"}, 99, "|"), "ab|");
}

} // namespace
} // namespace tablebuilder
