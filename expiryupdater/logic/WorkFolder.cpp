/*
 * Manages the tagged work folder beside a user's folder, where rewritten copies wait, and puts
 * each copy over its page. state() tells a folder made here, which holds a tag file, from a
 * missing or foreign one. create() makes the folder and writes the tag, and copies() and the
 * discard calls act only on names inside it. putInPlace checks the destination. It then either
 * writes the new text through a hard-linked file, or gives the staged copy the old mode, owner and
 * group and renames it over the page. When the rename crosses file systems it copies instead.
 */
#include "expiryupdater/logic/WorkFolder.h"

#include "expiryupdater/logic/DirectoryListing.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ScopeExit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace expiryupdater {

namespace fs = std::filesystem;

namespace {

// Texts are moved in 64 KiB pieces, so copyContents never holds a whole page in memory.
constexpr std::size_t kCopyBufferSize = 64 * 1024;

constexpr const char* kTagText =
    "Work folder of Zemba Plus: it holds rewritten copies until the files are replaced.\r\n";

// Fails if the tag cannot be opened, fully written or closed. A failed close counts because
// buffered bytes may only reach the file then. create() reads errno afterwards for its reason.
bool writeTag(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const std::size_t length = std::strlen(kTagText);
    const bool written = std::fwrite(kTagText, 1, length, file) == length;
    return std::fclose(file) == 0 && written;
}

// Writes the copy into a temporary file beside `destination` and renames it over the
// destination; used when the work folder lies on another file system.
bool copyThenRename(const std::string& from, const std::string& destination, std::string& reason)
{
    const std::optional<std::string> bytes = platform::readFile(from);
    if (!bytes) {
        reason = "the rewritten copy could not be read";
        return false;
    }
    const platform::WriteResult written = platform::writeFileAtomic(destination, *bytes);
    if (!written) {
        reason = written.error;
        return false;
    }
    std::error_code error;
    // The staged copy is removed with errors ignored, so a copy that cannot be removed still
    // counts as placed.
    fs::remove(from, error);
    return true;
}

// Falls back to the numeric id when the account database has no entry, so a notice always names
// something.
std::string userName(uid_t uid)
{
    const struct passwd* entry = ::getpwuid(uid);
    return entry ? std::string(entry->pw_name) : std::to_string(uid);
}

std::string groupName(gid_t gid)
{
    const struct group* entry = ::getgrgid(gid);
    return entry ? std::string(entry->gr_name) : std::to_string(gid);
}

// Gives the staged copy behind `fd` the owner and group of `old`. What the process may not give
// it comes back as the notice, which names what the file has instead.
std::string takeOwnership(int fd, const struct stat& staged, const struct stat& old)
{
    const bool ownerDiffers = staged.st_uid != old.st_uid;
    const bool groupDiffers = staged.st_gid != old.st_gid;
    if (!ownerDiffers && !groupDiffers)
        return {};
    // An id of -1 leaves that id unchanged, so only what differs is set, and both are set in one
    // call.
    if (::fchown(fd, ownerDiffers ? old.st_uid : static_cast<uid_t>(-1),
                 groupDiffers ? old.st_gid : static_cast<gid_t>(-1))
        == 0)
        return {};
    // errno is saved before the second fchown and the name lookups, which may overwrite it.
    const int error = errno;
    // The owner may not be given away, but the group may be one of the user's own.
    const bool groupKept = groupDiffers && ownerDiffers && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    std::string now;
    std::string was;
    if (ownerDiffers) {
        now = "owner " + userName(staged.st_uid);
        was = "owner " + userName(old.st_uid);
    }
    // Example, with no names known: staged owner 1000 and group 1000, old owner 0 and group 50.
    // The full fchown fails and the group-only one succeeds, so the notice names only the owner:
    // "it now has owner 1000 instead of owner 0".
    if (groupDiffers && !groupKept) {
        now += (now.empty() ? "group " : " and group ") + groupName(staged.st_gid);
        was += (was.empty() ? "group " : " and group ") + groupName(old.st_gid);
    }
    return "it now has " + now + " instead of " + was + ", which Zemba Plus may not give it (" + std::strerror(error)
        + ")";
}

// Copies the whole of `from` to the start of `to` and cuts `to` there; false with errno set.
bool copyContents(int from, int to)
{
    // pread and pwrite use explicit offsets from 0, so neither descriptor's file position matters.
    // This lets the backup be read back right after it was written.
    std::vector<char> buffer(kCopyBufferSize);
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        // An interrupted read is retried at the same offset.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        // pwrite may write fewer bytes than asked, so it loops until the whole piece is written.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, buffer.data() + done, static_cast<std::size_t>(got - done), offset + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return false;
            done += put;
        }
        offset += got;
    }
    // Truncating at the copied length removes any tail of a longer old text. fsync puts the text
    // on disk before the caller unlinks the backup.
    return ::ftruncate(to, offset) == 0 && ::fsync(to) == 0;
}

// Writes `from` through the file `destination` names, which so keeps its inode, its other names,
// its owner, group and mode. Its old text goes to a file beside `from` first; when the write
// fails it is put back, and should even that fail the saved text stays there, and `reason` says
// where.
bool copyOverInPlace(const std::string& from, const std::string& destination, std::string& reason)
{
    // O_NOFOLLOW makes a symlink at either path fail the open instead of being followed.
    const int source = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0) {
        reason = "the rewritten copy could not be read";
        return false;
    }
    const platform::ScopeExit closeSource([source] { ::close(source); });
    const int target = ::open(destination.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (target < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const platform::ScopeExit closeTarget([target] { ::close(target); });

    // The backup goes in the staged copy's folder, or the current one when `from` has no slash.
    // mkstemp replaces the X's with a unique suffix.
    const std::size_t slash = from.rfind('/');
    std::string saved = (slash == std::string::npos ? std::string() : from.substr(0, slash + 1)) + ".zemba-old-XXXXXX";
    const int backup = ::mkstemp(saved.data());
    if (backup < 0) {
        reason = std::string("its text could not be saved first: ") + std::strerror(errno);
        return false;
    }
    const platform::ScopeExit closeBackup([backup] { ::close(backup); });
    // The destination's current text is saved first. If saving fails, the partial backup is
    // removed and the destination has not been touched.
    if (!copyContents(target, backup)) {
        reason = std::string("its text could not be saved first: ") + std::strerror(errno);
        ::unlink(saved.c_str());
        return false;
    }
    // A write that fails partway is undone by writing the saved text back. If even that fails, the
    // backup is kept and `reason` names it.
    if (!copyContents(source, target)) {
        const int error = errno;
        if (!copyContents(backup, target)) {
            reason = std::string(std::strerror(error)) + "; its old text is kept in " + saved;
            return false;
        }
        reason = std::strerror(error);
        ::unlink(saved.c_str());
        return false;
    }
    ::unlink(saved.c_str());
    ::unlink(from.c_str());
    // On success the backup and the staged copy have both been unlinked, and unlink results are
    // not checked.
    return true;
}

} // namespace

// `dir` must end with "/": for example "/site/" gives "/site/.zemba-work/".
WorkFolder::WorkFolder(const std::string& dir)
    : m_path(dir + kName + "/")
{
}

WorkFolder::State WorkFolder::state() const
{
    std::error_code error;
    // The folder's own status is read, without the trailing slash and without following links. A
    // symlink with the folder's name is therefore Foreign, never Ours.
    const fs::file_status folder = fs::symlink_status(m_path.substr(0, m_path.size() - 1), error);
    if (!fs::exists(folder))
        return State::Missing;
    if (!fs::is_directory(folder))
        return State::Foreign;
    // The folder is Ours only when the tag is a regular file itself, not a link or a folder.
    return fs::is_regular_file(fs::symlink_status(m_path + kTagName, error)) ? State::Ours : State::Foreign;
}

bool WorkFolder::create(std::string& reason) const
{
    std::error_code error;
    // create_directory returns false with no error when the folder already exists, so an existing
    // folder is accepted and tagged.
    if (!fs::create_directory(m_path, error) && error) {
        reason = error.message();
        return false;
    }
    if (!writeTag(m_path + kTagName)) {
        // errno is read before fs::remove, which may change it.
        reason = std::strerror(errno);
        fs::remove(m_path, error);
        return false;
    }
    return true;
}

std::vector<std::string> WorkFolder::copies() const
{
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : listDirectory(m_path)) {
        if (entry.name != kTagName)
            names.push_back(entry.name);
    }
    return names;
}

void WorkFolder::discardCopy(const std::string& name) const
{
    std::error_code error;
    // symlink_status keeps links and folders inside the work folder from being removed or
    // followed.
    if (fs::is_regular_file(fs::symlink_status(m_path + name, error)))
        fs::remove(m_path + name, error);
}

void WorkFolder::removeIfEmpty() const
{
    std::error_code error;
    // Any entry besides ".", ".." and the tag keeps the folder.
    for (const DirectoryEntry& entry : listDirectory(m_path)) {
        if (entry.name != "." && entry.name != ".." && entry.name != kTagName)
            return;
    }
    // The tag goes first, since only an empty folder can be removed.
    fs::remove(m_path + kTagName, error);
    fs::remove(m_path, error);
}

void WorkFolder::discard() const
{
    std::error_code error;
    // Non-file entries are skipped by discardCopy, so removeIfEmpty then keeps the folder if any
    // are left.
    for (const std::string& name : copies())
        discardCopy(name);
    removeIfEmpty();
}

PlaceResult putInPlace(const std::string& copy, const std::string& destination)
{
    PlaceResult result;
    struct stat old { };
    // lstat looks at the destination itself, not at a link's target. A missing destination means a
    // new page.
    const bool exists = ::lstat(destination.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        result.reason = "it is not a plain file";
        return result;
    }
    // Only the owner's write bit is checked: mode 0444 is refused, and mode 0644 goes on.
    if (exists && (old.st_mode & S_IWUSR) == 0) {
        result.reason = "the file is read-only";
        return result;
    }
    if (exists && old.st_nlink > 1) {
        result.placed = copyOverInPlace(copy, destination, result.reason);
        return result;
    }

    // Ownership and mode are set through this one descriptor, on the file that was checked to be
    // regular.
    const int fd = ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat staged { };
    if (fd < 0 || ::fstat(fd, &staged) != 0 || !S_ISREG(staged.st_mode)) {
        result.reason = fd < 0 ? std::strerror(errno) : "it is not a file";
        if (fd >= 0)
            ::close(fd);
        return result;
    }
    const platform::ScopeExit closeCopy([fd] { ::close(fd); });
    // A new page gets mode 0644 and keeps the copy's own owner and group, so takeOwnership has
    // nothing to change.
    if (!exists) {
        old.st_mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
        old.st_uid = staged.st_uid;
        old.st_gid = staged.st_gid;
    }
    result.notice = takeOwnership(fd, staged, old);
    // Set after the owner, which clears the set-user and set-group bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        result.reason = std::strerror(errno);
        result.notice.clear();
        return result;
    }
    // On one file system the rename swaps the page in a single step, so it is seen whole, either
    // old or new.
    if (std::rename(copy.c_str(), destination.c_str()) == 0) {
        result.placed = true;
        return result;
    }
    const int error = errno;
    if (error == EXDEV && exists) {
        // The work folder lies on another file system: the page takes the text in place.
        result.notice.clear();
        result.placed = copyOverInPlace(copy, destination, result.reason);
        return result;
    }
    // From here on the staged file is not the file that ends in place, so its notice no longer
    // applies.
    result.notice.clear();
    if (error == EXDEV) {
        result.placed = copyThenRename(copy, destination, result.reason);
        return result;
    }
    // Any other rename failure leaves the page as it was, and the copy stays in the work folder.
    result.reason = std::strerror(error);
    return result;
}

} // namespace expiryupdater
