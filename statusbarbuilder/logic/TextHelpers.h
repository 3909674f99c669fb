#pragma once
// The small text and path routines the program's windows and files share.

#include <string>
#include <string_view>

namespace statusbarbuilder {

// The folder separator of this system; paths are joined and split at it.
inline constexpr char kFolderSeparator = '/';

// Whether `path` names something that exists; false for the empty text and on any failure.
bool FileExists(const std::string& path);

// 1-based position of the last `find` in `text` that starts at or before `start`, compared
// case-sensitively; 0 when there is none. A start of 0 means the last place where `find` fits.
// InStrLast(0, "a\\b\\", "\\") == 4.
std::size_t InStrLast(std::size_t start, std::string_view text, std::string_view find);

// The part of `path` after its last folder separator: "/x/netscape" gives "netscape",
// "/dir/" gives "".
std::string FileNameOfPath(const std::string& path);

// The part of `name` before its first ".": "a.b.exe" gives "a".
std::string NameWithoutExtension(const std::string& name);

enum class CompareMode { CaseSensitive, IgnoreCase };

// Replaces every `find` in `text` by `replacement`, left to right; replaced text is never
// searched again, so replacing "a" by "aa" ends. An empty `find` changes nothing.
void ReplaceAllInPlace(std::string& text, std::string_view find, std::string_view replacement, CompareMode mode);

// `folder` and `name` joined with one separator between them.
std::string joinPath(const std::string& folder, const std::string& name);

// Whether `text` contains `find`, compared without regard to ASCII case.
bool containsIgnoringCase(std::string_view text, std::string_view find);

} // namespace statusbarbuilder
