#include "expiryupdater/logic/TextSink.h"

#include <cerrno>

namespace expiryupdater {

void TextSink::write(std::string_view text)
{
    if (m_text) {
        m_text->append(text);
        return;
    }
    if (m_error == 0 && std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        m_error = errno != 0 ? errno : EIO;
}

} // namespace expiryupdater
