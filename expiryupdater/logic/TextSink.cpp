/*
 * Writes to a file or a string behind one interface, keeping the first file error so callers check
 * failed() once.
 */
#include "expiryupdater/logic/TextSink.h"

#include <cerrno>

#include <unistd.h>

namespace expiryupdater {

void TextSink::write(std::string_view text)
{
    // An empty piece (a last line without its end) may come without any storage behind it.
    if (text.empty())
        return;
    if (m_text) {
        m_text->append(text);
        return;
    }
    // After the first failure, further file writes are skipped; EIO is recorded when fwrite left
    // errno at 0.
    if (m_error == 0 && std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        m_error = errno != 0 ? errno : EIO;
}

long TextSink::position()
{
    if (m_text)
        return static_cast<long>(m_text->size());
    const long offset = std::ftell(m_file);
    if (offset < 0 && m_error == 0)
        m_error = errno;
    return offset;
}

void TextSink::rollBack(long position)
{
    // The -1 of a failed position() makes this do nothing.
    if (position < 0)
        return;
    if (m_text) {
        m_text->resize(static_cast<std::size_t>(position));
        return;
    }
    // Flushing first keeps buffered bytes from landing past the cut; the seek makes the next write
    // start there.
    if (std::fflush(m_file) != 0 || ::ftruncate(fileno(m_file), position) != 0
        || std::fseek(m_file, position, SEEK_SET) != 0) {
        if (m_error == 0)
            m_error = errno;
    }
}

} // namespace expiryupdater
