#pragma once
// The hidden folder beside the user's files where the rewritten copies wait to be put in place.

#include <string>
#include <vector>

namespace expiryupdater {

// The work folder carries a tag file, so a folder the program did not make is never adopted,
// filled or removed.
class WorkFolder {
public:
    static constexpr const char* kName = ".zemba-work";
    static constexpr const char* kTagName = ".zemba-work-folder";

    enum class State { Missing, Ours, Foreign };

    // The work folder of `dir` (ending with "/").
    explicit WorkFolder(const std::string& dir);

    const std::string& path() const { return m_path; }
    State state() const;
    // Makes the folder and its tag; false with the system's reason when that fails.
    bool create(std::string& reason) const;
    // The names of the copies, in listing order, the tag left out.
    std::vector<std::string> copies() const;
    // Removes one copy, when it is a file.
    void discardCopy(const std::string& name) const;
    // Removes the tag and the folder when nothing else is left in it.
    void removeIfEmpty() const;
    // Removes every copy, the tag and the folder.
    void discard() const;

private:
    std::string m_path;
};

// How putting a copy in place ended.
struct PlaceResult {
    bool placed = false;
    std::string reason; // why the destination was left as it was
    // Set when it was placed but keeps neither its old owner nor its old group, or one of them,
    // since this process may not give it them: "it now has owner ... instead of ...".
    std::string notice;
};

// Puts `copy` in place of `destination`, which keeps its mode, owner and group. A destination
// with one name is replaced in one step, by renaming; one with more hard links is written
// through its own file, so that every name of it shows the new text, its old text saved beside
// `copy` and put back should the write fail. A destination without write permission stays as it
// is. On failure the destination is as it was.
PlaceResult putInPlace(const std::string& copy, const std::string& destination);

} // namespace expiryupdater
