/*
 * Holds the editor's rules as plain functions. linkItemOf turns a tree node's text into a
 * LinkItem, which linkBoxesOf maps to the boxes to enable and linkMarkup to the HTML built from
 * those boxes. The memo helpers move a cell's one-line text into and out of the memo.
 */
#include "tablebuilder/logic/CellTextEditor.h"

#include "platform/runtime/Strings.h"

namespace tablebuilder {

LinkItem linkItemOf(std::string_view nodeText)
{
    if (nodeText == "Link")
        return LinkItem::Link;
    if (platform::sameText(nodeText, "LINKED IMAGE"))
        return LinkItem::LinkedImage;
    if (platform::sameText(nodeText, "IMAGE"))
        return LinkItem::Image;
    return LinkItem::None;
}

LinkBoxes linkBoxesOf(LinkItem item)
{
    switch (item) {
    case LinkItem::Link:
        // The fields run imageFile, linkTo, width, height, linkName, so a Link uses only the
        // target and name boxes.
        return {false, true, false, false, true};
    case LinkItem::LinkedImage:
        return {true, true, true, true, true};
    case LinkItem::Image:
        return {true, false, true, true, false};
    case LinkItem::None:
        break;
    }
    return {};
}

std::string linkMarkup(LinkItem item, const LinkFields& fields)
{
    // This is built for every item, but only LinkedImage and Image use it.
    const std::string image =
        "<IMG SRC=\"" + fields.imageFile + "\" WIDTH=" + fields.width + " HEIGHT=" + fields.height + ">";
    switch (item) {
    case LinkItem::Link:
        return "<A HREF=\"" + fields.linkTo + "\">" + fields.linkName + "</A>";
    case LinkItem::LinkedImage:
        return "<A HREF=\"" + fields.linkTo + "\">" + image + fields.linkName + "</A>";
    case LinkItem::Image:
        return image;
    case LinkItem::None:
        break;
    }
    return {};
}

std::vector<std::string> memoLinesOf(const std::string& cellText)
{
    if (cellText.empty())
        return {""};
    return {"", cellText};
}

std::string joinMemoLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    return joined;
}

std::string insertIntoMemo(const std::vector<std::string>& lines, std::size_t offset, const std::string& inserted)
{
    std::string joined = joinMemoLines(lines);
    // The offset is clamped to the text's end and passed one higher as a 1-based position. Lines
    // "" and "abcd" with offset 2 and "X" give "abXcd", and offset 99 gives "abcdX".
    platform::insert(inserted, joined, static_cast<long long>(std::min(offset, joined.size())) + 1);
    return joined;
}

} // namespace tablebuilder
