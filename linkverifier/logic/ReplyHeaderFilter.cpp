/*
 * The filter is fed a reply's chunks in order, and its stage and held bytes carry across chunk
 * ends, so "HT" at the end of one chunk and "TP/1.0" at the start of the next are still seen as a
 * status line.
 */
#include "linkverifier/logic/ReplyHeaderFilter.h"

#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

constexpr std::string_view kStatusPrefix = "HTTP/";

} // namespace

std::string ReplyHeaderFilter::filter(std::string_view chunk)
{
    std::string out;
    std::size_t i = 0;
    while (i < chunk.size()) {
        switch (m_stage) {
        // Bytes are held until they either leave "HTTP/" or complete it, case-blind: "HTX" fails
        // at its third byte and the three held bytes pass as body, while "http/" completes the
        // prefix and passes as the status line's start.
        case Stage::Start: {
            m_start += chunk[i++];
            const std::string upper = platform::upperCase(m_start);
            if (kStatusPrefix.substr(0, upper.size()) != upper) {
                m_stage = Stage::Body;
                out += m_start;
                m_start.clear();
            } else if (upper.size() == kStatusPrefix.size()) {
                m_stage = Stage::StatusLine;
                out += m_start;
                m_start.clear();
            }
            break;
        }
        // The status line passes through to and including its '\n'; when a chunk ends first, the
        // rest of it passes and the stage stays here.
        case Stage::StatusLine: {
            const std::size_t end = chunk.find('\n', i);
            if (end == std::string_view::npos) {
                out.append(chunk.substr(i));
                i = chunk.size();
            } else {
                out.append(chunk.substr(i, end + 1 - i));
                i = end + 1;
                m_stage = Stage::Headers;
                m_lineStart = true;
                m_blankLineCR = false;
            }
            break;
        }
        // Header bytes are dropped; a line holding only "\n" or "\r\n" ends them, and that blank
        // line is dropped too.
        case Stage::Headers: {
            const char c = chunk[i++];
            if (m_lineStart && c == '\n') {
                m_stage = Stage::Body;
            } else if (m_lineStart && c == '\r' && !m_blankLineCR) {
                m_blankLineCR = true;
            } else if (c == '\n') {
                m_lineStart = true;
                m_blankLineCR = false;
            } else {
                m_lineStart = false;
            }
            break;
        }
        // Once in the body, every remaining byte of this chunk and all later chunks passes
        // unchanged.
        case Stage::Body:
            out.append(chunk.substr(i));
            i = chunk.size();
            break;
        }
    }
    return out;
}

} // namespace linkverifier
