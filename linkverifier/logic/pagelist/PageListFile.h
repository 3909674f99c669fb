#pragma once
// The page list "pagelist.htm": an ordinary page whose links are the user's frequently checked
// pages. This unit makes its lines, reads its entries back exactly as they were written and
// writes the whole file at once. It does not deal with the window's lists or with the commands'
// flags and messages.

#include "linkverifier/logic/values/StringList.h"
#include "platform/runtime/Files.h"

#include <filesystem>
#include <string>

namespace linkverifier {

inline constexpr const char* kPageListFileName = "pagelist.htm";

// The five head lines of a page-list file; a fresh file has only these.
StringList pageListHead(const std::string& makerAddress);
// The line of one page: <DT><A HREF="page">page</A><P>, the page escaped.
std::string pageListLine(const std::string& page);

// Every HREF attribute's value of the lines' tags in order, quoted or not, several on a line
// included, with the character references decoded, so a page with "&", '"' or "<" reads back as
// it was added. Only attributes named HREF count: "href=" inside another value or in the text
// between tags is part of that value or text.
StringList pageListEntries(const StringList& lines);

// What reading the file gave: its entries, or the system's reason it could not be read.
struct PageListRead {
    bool ok = false;
    StringList entries;
    std::string error;
};
PageListRead readPageList(const std::filesystem::path& file);

// The pages a writer keeps: every entry read, each exact text once, sorted without regard to
// letter case (pages that differ only in case are two pages).
StringList collectedPages(const StringList& entries);
// The pages the open command shows, in file order, each exact text once: web and secure web
// pages and files named by an absolute path. Other entries stay in the file but are not listed.
StringList listedPages(const StringList& entries);

// The pages of `candidates` that `checked` does not hold yet, in order, each once: what the
// commands that fill the list of pages to be checked add to it.
StringList pagesNotYetListed(const StringList& checked, const StringList& candidates);

// The head lines alone, replacing the file.
platform::WriteResult CreatePageListFile(const std::filesystem::path& file, const std::string& makerAddress);
// The head, one line per page in the order given, and the closing line, written at once.
platform::WriteResult writePageList(const std::filesystem::path& file, const std::string& makerAddress,
                                    const StringList& pages);
// Rewrites the file with `pages` and then `newPage` (last, even when it is among them), and
// on success gives `pages` the collected pages of the file as written.
platform::WriteResult AddToPageListFile(const std::filesystem::path& file, const std::string& makerAddress,
                                        const std::string& newPage, StringList& pages);

// The messages for a page list that cannot be read or written; the file is left as it was.
std::string pageListReadProblem(const std::filesystem::path& file, const std::string& reason);
std::string pageListWriteProblem(const std::filesystem::path& file, const std::string& reason);

} // namespace linkverifier
