#pragma once
// The lines of the folder list: the open folder's way down from the root and its sub-folders.

#include <string>
#include <vector>

namespace tablebuilder {

// One line of the folder list. `level` is how far it is indented; an open line is the root, a
// folder on the way down, or the open folder itself.
struct FolderLine {
    std::string name;
    std::string path;
    int level = 0;
    bool open = false;
};

// For the open folder "/home/me": the open lines "/", "home" and "me" at levels 0, 1 and 2, then
// the sub-folders of /home/me at level 3, ignoring case in their order. Hidden folders (a name
// starting with ".") are left out; a link to a folder is listed as a folder. A folder that cannot
// be read has no sub-folders. It does not deal with drives: the drive box gives the root.
std::vector<FolderLine> folderLines(const std::string& folder);

// The folder as the list keeps it: absolute, without "." or ".." steps or a trailing "/".
std::string normalFolder(const std::string& folder);

} // namespace tablebuilder
