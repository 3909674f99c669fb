#pragma once
// The rules of the cell text editor and its link editor: the memo's lines, the tree's items and the HTML they insert.

#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

// What a tree item dropped on the memo inserts.
enum class LinkItem { None, Image, LinkedImage, Link };

// "Link" exactly; "Linked Image" and "Image" in any case; every other text (the "Images" node
// among them) is no item.
LinkItem linkItemOf(std::string_view nodeText);

// The link editor's boxes (each with its "..." button where it has one) that an item needs.
struct LinkBoxes {
    bool imageFile = false;
    bool linkTo = false;
    bool width = false;
    bool height = false;
    bool linkName = false;
    friend bool operator==(const LinkBoxes&, const LinkBoxes&) = default;
};

LinkBoxes linkBoxesOf(LinkItem item);

// The link editor's box texts, used as typed: nothing is checked, quoted or escaped.
struct LinkFields {
    std::string imageFile;
    std::string linkTo;
    std::string width;
    std::string height;
    std::string linkName;
};

// `<A HREF="to">name</A>`, `<A HREF="to"><IMG SRC="file" WIDTH=w HEIGHT=h>name</A>` or
// `<IMG SRC="file" WIDTH=w HEIGHT=h>`; an empty box gives an empty part.
std::string linkMarkup(LinkItem item, const LinkFields& fields);

// The memo's lines for a cell: an empty first line, and the cell's text after it when it has one.
std::vector<std::string> memoLinesOf(const std::string& cellText);

// The memo's lines joined with nothing between them: a cell text is always one line.
std::string joinMemoLines(const std::vector<std::string>& lines);

// The memo's one line after an insertion: `inserted` put into the joined lines `offset` bytes
// from their start (an offset past the end appends).
std::string insertIntoMemo(const std::vector<std::string>& lines, std::size_t offset, const std::string& inserted);

} // namespace tablebuilder
